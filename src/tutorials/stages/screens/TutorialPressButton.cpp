/*
 * Scales the content in and ends the stage through one method, reached either by the named action
 * or by the optional time-out.
 */
#include "tutorials/stages/screens/TutorialPressButton.h"

#include "core/panels/PanelsEvents.h"

namespace moonmill {

void TutorialPressButton::Fields(engine::Archive& archive) {
  TutorialStageWithPointer::Fields(archive);
  archive("Content", Content);
  archive("AppearDuration", AppearDuration);
  archive("AppearEase", AppearEase);
  archive("MaxStayTime", MaxStayTime);
  archive("PanelManagerId", PanelManagerId);
  archive.Action("FinishTutorialStep", &TutorialPressButton::FinishTutorialStep);
}

void TutorialPressButton::OnEnable() {
  TutorialStageWithPointer::OnEnable();
  engine::ScaleTo(Content, 1, AppearDuration).With(AppearEase);
  if (MaxStayTime > 0) CallAfter(MaxStayTime, &TutorialPressButton::FinishTutorialStep);
}

void TutorialPressButton::OnDisable() {
  TutorialStageWithPointer::OnDisable();
  CancelCalls();
}

void TutorialPressButton::FinishTutorialStep() {
  // Drops a time-out still pending, so a stage ended by the action is not completed, nor its panel
  // closed, a second time.
  CancelCalls();
  HandleStageCompletion();
  PanelsEvents::Back(PanelManagerId);
}

}  // namespace moonmill
