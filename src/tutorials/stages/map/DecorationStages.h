#pragma once

#include "progression/decorations/DecorationsManager.h"
#include "tutorials/stages/TutorialStageWithPointerMap.h"
#include "tutorials/stages/map/CenterMapOn.h"

namespace moonmill {

// Holds the map still over the first slot until a slot is selected.
class TutorialSelectEditBuilding : public TutorialStageWithPointerMap {
 private:
  void OnEnable() override {
    TutorialStageWithPointerMap::OnEnable();
    CompleteOn(DecorationsManager::OnDecorationSelected);
    CenterMapOn("FTUE_DecorationPosition", 0);
    MapPanAndZoom::Instance->SetLock(true);
  }

  engine::Ref<engine::Camera> GetCameraToUse() const override { return MapCamera(); }
};

// Waits for any decoration to be placed, and frees the map.
class TutorialChangeBuilding : public TutorialStageWithPointer {
 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    _whileEnabled.Add(DecorationsManager::OnDecorationChanged, this, [this] {
      HandleStageCompletion();
      MapPanAndZoom::Instance->SetLock(false);
    });
  }
};

// Waits for the picker to close.
class TutorialDeselectEditBuilding : public TutorialStageWithPointer {
 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CompleteOn(DecorationsManager::OnDecorationUnselected);
  }
};

}  // namespace moonmill
