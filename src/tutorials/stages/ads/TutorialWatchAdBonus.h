#pragma once

#include "ads/stack/AdBonusManager.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Waits until a video has been stacked on the production bonus.
class TutorialWatchAdBonus : public TutorialStageWithPointer {
 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CompleteOn(AdBonusManager::OnAdStacked);
  }
};

}  // namespace moonmill
