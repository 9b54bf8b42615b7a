#pragma once

#include "factory/frenzy/Rage.h"
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"

namespace moonmill {

// Waits until the frenzy meter is full.
class TutorialTapBottle : public TutorialStageWithPointerGameplay {
 private:
  void OnEnable() override {
    TutorialStageWithPointerGameplay::OnEnable();
    CompleteOn(Rage::OnRageReady);
  }
};

// Waits for a frenzy.
class TutorialTapRage : public TutorialStageWithPointerGameplay {
 private:
  void OnEnable() override {
    TutorialStageWithPointerGameplay::OnEnable();
    CompleteOn(Rage::OnRage);
  }
};

}  // namespace moonmill
