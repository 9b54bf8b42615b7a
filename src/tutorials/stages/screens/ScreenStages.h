#pragma once

#include "progression/map/MapPanAndZoom.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationHud.h"
#include "shell/navigation/WorkshopNavigationButton.h"
#include "shell/screen/UIManager.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Waits for a change to one screen or, without `ShowStatus`, to any other.
template <GameState Screen>
class ScreenStage : public TutorialStageWithPointer {
 public:
  bool ShowStatus = false;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointer::Fields(archive);
    archive("ShowStatus", ShowStatus);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CompleteWhen(GameStateManager::OnGameStateChanged,
                 [this](GameState state) { return (state == Screen) == ShowStatus; });
  }
};

class TutorialShowShopTab : public ScreenStage<GameState::SHOP> {};

class TutorialShowDecorate : public ScreenStage<GameState::DECORATION> {};

class TutorialShowMap : public ScreenStage<GameState::MAP> {
 public:
  void HandleStageCompletion() override {
    ScreenStage::HandleStageCompletion();
    MapPanAndZoom::Instance->SetLock(false);
  }
};

// Waits for the first visit to the floor, and brings back the top bar that the intro hid.
class TutorialClickMapBuilding : public TutorialStageWithPointer {
 public:
  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointer::Fields(archive);
    archive.Action("EnterMill", &TutorialClickMapBuilding::EnterMill);
  }

  // The map ignores taps while a panel shows, so a button of the panel stands in for the building.
  void EnterMill() { NavigationHud::Instance->SelectButtonOfType<WorkshopNavigationButton>(); }

 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    _whileEnabled.Add(GameStateManager::OnGameStateChanged, this, [this](GameState state) {
      if (state != GameState::WORKSHOP) return;
      UIManager::Instance->ShowTopHud();
      HandleStageCompletion();
    });
  }
};

}  // namespace moonmill
