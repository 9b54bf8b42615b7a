#pragma once

#include "progression/ProgressionManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the decorations tutorial (rule 0) when the map has shown a cleared level.
class TutorialTrigger_07 : public ChapterTrigger {
 private:
  void OnEnable() override {
    ChapterTrigger::OnEnable();
    _whileEnabled.Add(ShowMapAnimationSequence::OnMapRevealSequenceComplete, this, [this] {
      if (ProgressionManager::Instance->GetCurrentProgressionLevelNumber() > 0) FireRule(0);
    });
  }
};

}  // namespace moonmill
