/*
 * Completes on a purchase of GeneratorName that leaves the manager's amount at TargetLevel or
 * above.
 */
#pragma once

#include "factory/generators/GeneratorManager.h"
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"

namespace moonmill {

// Waits for the purchase that takes a machine to so many units.
class TutorialUpgradeGenerator : public TutorialStageWithPointerGameplay {
 public:
  std::string GeneratorName;
  int TargetLevel = 0;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointerGameplay::Fields(archive);
    archive("GeneratorName", GeneratorName);
    archive("TargetLevel", TargetLevel);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointerGameplay::OnEnable();
    CompleteWhen(GeneratorManager::OnPurchasedGenerator, [this](const std::string& name, int, const auto&) {
      // Compared with >= so that a purchase may overshoot: with a target of 10, going from 8 to 12
      // units completes the stage, while going from 8 to 9 does not.
      return name == GeneratorName && GeneratorManager::Instance->GetGeneratorAmount(name) >= TargetLevel;
    });
  }
};

}  // namespace moonmill
