/*
 * Enables the highlight of a cell when the cell is given the right name, and separately switches
 * off the layout when a certain stage starts.
 */
#include "tutorials/highlights/TutorialHightlightItemTask.h"

#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void TutorialHightlightItemTask::Fields(engine::Archive& archive) {
  archive("HorizontalLayout", HorizontalLayout);
  archive("HighlightItem", HighlightItem);
  archive("GeneratorName", GeneratorName);
}

void TutorialHightlightItemTask::InitializeTutorialHighlight(const std::string& name) {
  // A name that differs leaves the highlight as it is and doesn't turn it off.
  if (name == GeneratorName) HighlightItem->SetEnabled(true);
}

void TutorialHightlightItemTask::OnEnable() {
  TutorialsEvents::OnStageStarted.Add(this, [this](const std::string&, const TutorialStageModel& stage) {
    // The stage name alone decides here, whatever the tutorial's id.
    if (stage.Name == "05_00" && HorizontalLayout) HorizontalLayout->SetEnabled(false);
  });
}

void TutorialHightlightItemTask::OnDisable() { TutorialsEvents::OnStageStarted.RemoveAll(this); }

}  // namespace moonmill
