#include "tutorials/stages/TutorialStage.h"

#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialStage::OnEnable() {
  TutorialsEvents::OnCompleteStage.Add(this, &TutorialStage::CompleteStage);
  TutorialsEvents::OnSkipTutorial.Add(this, &TutorialStage::SkipTutorial);
}

void TutorialStage::OnDisable() {
  TutorialsEvents::OnCompleteStage.RemoveAll(this);
  TutorialsEvents::OnSkipTutorial.RemoveAll(this);
}

void TutorialStage::Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) {
  _model = model;
  _trigger = trigger;
}

void TutorialStage::HandleStageCompletion() {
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
