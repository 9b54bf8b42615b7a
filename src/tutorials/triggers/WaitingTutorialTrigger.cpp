/*
 * Holds back stage starts that would cut into another tutorial and replays them when a tutorial
 * ends, through the same check, so they may be held back again.
 */
#include "tutorials/triggers/WaitingTutorialTrigger.h"

#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void WaitingTutorialTrigger::TriggerAction(const TutorialTriggerModel& model) {
  const std::string& running = TutorialsManager::Instance->TutorialRunning();
  if (model.Action != TutorialAction::StartStage || running.empty() || running == model.TutorialId)
    return TutorialTrigger::TriggerAction(model);
  if (_waiting.empty())
    TutorialsEvents::OnTutorialCompleted.Add(this, &WaitingTutorialTrigger::TutorialCompleted);
  _waiting.push_back(model);
}

void WaitingTutorialTrigger::TutorialCompleted(const std::string&) {
  TutorialsEvents::OnTutorialCompleted.Remove(this, &WaitingTutorialTrigger::TutorialCompleted);
  // The list is emptied first: a rule held back anew then goes into a fresh list and subscribes
  // again.
  for (const TutorialTriggerModel& model : std::exchange(_waiting, {})) TriggerAction(model);
}

}  // namespace moonmill
