#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// The testers' panel. Every cheat goes through the ordinary services, so the game reacts as it would to a
// player.
class CheatsDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> PlayerLabel;
  engine::Ref<engine::Label> TimeTravelLabel;

  void Fields(engine::Archive& archive) override;

  void UpdateTimeTravel();
  void UnlockAllGenerators();
  void MaxAllGenerators();
  void FillJar();
  void FillRage();
  void ToggleBottleCapacity();
  void CompleteLevel();
  void SkipLvl1();
  void CompleteAllTasks();
  void SkipAllTutorials();

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _bottleLabelsEnabled = false;
};

// Opens the panel anywhere but in production.
class OpenCheatsDialog : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive.Action("OpenCheats", &OpenCheatsDialog::OpenCheats);
  }

  void OpenCheats();
};

// Marks the panel.
class CheatPanel : public engine::Component {};

}  // namespace moonmill
