/*
 * Ties a stage's panel to the tutorials manager. Setup supplies the model, and the events heard
 * while the panel is enabled then complete the stage or skip its tutorial, if both id and stage
 * name match.
 */
#include "tutorials/stages/TutorialStage.h"

#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialStage::OnEnable() {
  _whileEnabled.Add(TutorialsEvents::OnCompleteStage, this, &TutorialStage::CompleteStage);
  _whileEnabled.Add(TutorialsEvents::OnSkipTutorial, this, &TutorialStage::SkipTutorial);
  // Clears the mark as it reads it, so one setup begins the stage once, even if the panel is
  // enabled again.
  if (std::exchange(_beginPending, false)) Begin();
}

void TutorialStage::BeginWhenActive() {
  _beginPending = !Object().ActiveInHierarchy();
  if (!_beginPending) Begin();
}

void TutorialStage::Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) {
  _model = model;
  _trigger = trigger;
}

void TutorialStage::HandleStageCompletion() {
  // Without a model, before Setup, there is no stage to report and this does nothing.
  if (_model) TutorialsManager::Instance->StageCompleted(TutorialId, _model->Name);
}

void TutorialStage::HandleTutorialSkipped() { TutorialsManager::Instance->SkipTutorial(TutorialId); }

bool TutorialStage::Is(const std::string& tutId, const std::string& stageName) const {
  return tutId == TutorialId && _model && _model->Name == stageName;
}

void TutorialStage::CompleteStage(const std::string& tutId, const std::string& stageName) {
  if (Is(tutId, stageName)) HandleStageCompletion();
}

void TutorialStage::SkipTutorial(const std::string& tutId, const std::string& stageName) {
  if (Is(tutId, stageName)) HandleTutorialSkipped();
}

}  // namespace moonmill
