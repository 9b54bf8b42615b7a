/*
 * A stage with a timer in place of an event: enabling it schedules EndStage, which completes it
 * and goes back.
 */
#pragma once

#include "core/panels/PanelsEvents.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Ends by itself, and then goes back on the main layer.
class TutorialCompleteAfterSeconds : public TutorialStageWithPointer {
 public:
  float Delay = 0;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointer::Fields(archive);
    archive("Delay", Delay);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CallAfter(Delay, &TutorialCompleteAfterSeconds::EndStage);
  }

  void OnDisable() override {
    TutorialStageWithPointer::OnDisable();
    // Without this, a stage disabled before its delay ran out could still complete and go back
    // later.
    CancelCalls();
  }

  void EndStage() {
    HandleStageCompletion();
    PanelsEvents::Back();
  }
};

}  // namespace moonmill
