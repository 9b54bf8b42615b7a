/*
 * Queues a panel that points at the tasks while the level number is 0. Once everything has loaded,
 * finished tutorials and changes of game state call Trigger, which waits ShowAfter before asking
 * for a place among the panels. The conditions are checked both before and after the wait. A turn
 * that comes while a tutorial runs, or outside the workshop, is given up and asked for again at a
 * later trigger.
 */
#include "tutorials/tips/TutorialTaskReminder.h"

#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Localization.h"
#include "progression/ProgressionManager.h"
#include "progression/tasks/GlimmetTasksManager.h"
#include "shell/dialogs/MoveUIToFront.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/tips/QuickTipsDialogPanel.h"

namespace moonmill {

namespace {
constexpr auto TaskReminderFlag = "QuickTip_4_Shown";
constexpr int TaskReminderPriority = -150;

void TaskReminderDismissed() {
  PlayerManager::Instance->SetFlag(TaskReminderFlag, true);
  MoveUIToFront::OnPutBack.Raise("tasks");
}
}  // namespace

void TutorialTaskReminder::OnCreate() {
  DependencyManager::OnEverythingLoaded.Add(this, &TutorialTaskReminder::EverythingLoaded);
}

void TutorialTaskReminder::EverythingLoaded() {
  TutorialsEvents::OnTutorialCompleted.Add(this, &TutorialTaskReminder::Trigger);
  GameStateManager::OnGameStateChanged.Add(this, &TutorialTaskReminder::Trigger);
  Trigger();
}

// Either of tasks 3 and 5 still open is enough; the reminder is dropped only when both are done.
bool TutorialTaskReminder::CanBeSeen() {
  const auto tasks = GlimmetTasksManager::Current();
  return ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0 &&
         !PlayerManager::Instance->GetFlag(TaskReminderFlag) &&
         !(tasks->IsTaskCompleted(3) && tasks->IsTaskCompleted(5)) &&
         TutorialsManager::Instance->IsCompleted("03_Rage_2");
}

void TutorialTaskReminder::Trigger() {
  // After a missed turn the delay has already been served, so the tip is queued without a second
  // wait.
  if (_waiting) return TryToQueue();
  if (CanBeSeen()) CallAfter(ShowAfter, &TutorialTaskReminder::TryToQueue);
}

void TutorialTaskReminder::TryToQueue() {
  // The order matters: _queued is set only when the conditions hold. Several delayed calls may be
  // pending, and the first to pass shuts out the others.
  if (!CanBeSeen() || std::exchange(_queued, true)) return;
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, &TutorialTaskReminder::Show},
                                                         TaskReminderPriority);
}

void TutorialTaskReminder::Show() {
  if (TutorialsManager::Instance->IsAnyTutorialRunning() ||
      GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP) {
    _waiting = true;
    // Without this, TryToQueue would refuse each later attempt.
    _queued = false;
    return;
  }
  const auto prepare = [](PanelGameObject* panel) {
    if (const auto tip = panel->Object().Get<QuickTipsDialogPanel>()) {
      tip->InitializeQuickTips(engine::Localization::Get("Quicktip_4"), &TaskReminderDismissed, 0);
    }
    OnTaskReminderShown.Raise();
  };
  PanelsEvents::ShowPanel("TutorialTaskReminderDialog", PanelBehavior::Queue, prepare,
                          [] { MoveUIToFront::OnBringToFront.Raise("tasks"); });
}

}  // namespace moonmill
