/*
 * Holds a chapter's rule back until the screen is free. One rule index can be parked in
 * _waitingRule until the main layer is empty, and a start can be queued with PanelManagerInstance;
 * disabling drops the parked rule.
 */
#include "tutorials/chapters/ChapterTrigger.h"

#include "core/panels/PanelsEvents.h"
#include "core/panels/PanelsManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void ChapterTrigger::OnDisable() {
  TutorialTrigger::OnDisable();
  _whileEnabled.Clear(this);
  _waitingRule.reset();
}

void ChapterTrigger::FireOnceMainIsClear(int index) {
  if (MainIsClear()) return FireRule(index);
  // The old value tells whether a wait is already on, so a second call replaces the index without
  // subscribing twice.
  if (!std::exchange(_waitingRule, index))
    _whileEnabled.Add(PanelsEvents::OnPanelHidden, this, &ChapterTrigger::FireWaitingRule);
}

void ChapterTrigger::FireWaitingRule() {
  if (!MainIsClear() || !_waitingRule) return;
  PanelsEvents::OnPanelHidden.Remove(this, &ChapterTrigger::FireWaitingRule);
  // Emptied before firing, so that a rule which leads back here can wait afresh.
  FireRule(*std::exchange(_waitingRule, {}));
}

void ChapterTrigger::QueueStart(bool (*stillWanted)(), engine::Callback<> otherwise) {
  constexpr int Priority = -200;
  const auto start = [this, stillWanted, otherwise] {
    if (!stillWanted()) return otherwise();
    FireRule(0);
  };
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, start}, Priority);
}

bool ChapterTrigger::MainIsClear() {
  return !PanelManagerInstance::Instance->MainPanelManager->GetActivePanel();
}

bool ChapterTrigger::FrontIsClear() {
  return !PanelManagerInstance::Instance->TutorialPanelManager_Front->GetActivePanel();
}

std::string ChapterTrigger::CurrentStageOf(const std::string& tutorialId) {
  const auto tutorial = TutorialsManager::Instance->GetTutorial(tutorialId);
  // Unknown, not yet loaded and finished tutorials all give an empty text.
  return tutorial ? tutorial->CurrentStage.value_or("") : "";
}

}  // namespace moonmill
