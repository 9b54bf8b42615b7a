/*
 * Reacts to the start of a stage by lifting its item directly, provided that the button belongs to
 * the right machine. InitializeTutorialHighlight has to name that machine before the stage starts,
 * or the names don't match.
 */
#include "tutorials/highlights/TutorialHightlightManualButton.h"

#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialHightlightManualButton::Fields(engine::Archive& archive) {
  archive("TutorialId", TutorialId);
  archive("StageId", StageId);
  archive("HighlightedItem", HighlightedItem);
  archive("GeneratorName", GeneratorName);
}

void TutorialHightlightManualButton::OnEnable() {
  TutorialsEvents::OnStageStarted.Add(this, &TutorialHightlightManualButton::StageStarted);
}

void TutorialHightlightManualButton::OnDisable() { TutorialsEvents::OnStageStarted.RemoveAll(this); }

void TutorialHightlightManualButton::StageStarted(const std::string& tutorialId,
                                                  const TutorialStageModel& stage) {
  if (tutorialId != TutorialId || stage.Name != StageId || _generatorName != GeneratorName || _triggered)
    return;
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  // The manager must agree that this stage is current. Testing the running tutorial first means
  // GetTutorial is asked only about that one.
  if (tutorials.TutorialRunning() != TutorialId || tutorials.GetTutorial(TutorialId)->CurrentStage != StageId)
    return;
  // Disabling doesn't reset this, so the component lifts its item once.
  _triggered = true;
  HighlightedItem->Lift();
}

}  // namespace moonmill
