/*
 * Waits for the first task and then for a reveal panel to close, before it fills the bottle and
 * asks for the tutorial. A task found ready to collect after loading starts the same wait. Apart
 * from that, the tap stage refills a low bottle when it starts.
 */
#include "tutorials/chapters/TutorialTrigger_02.h"

#include "core/startup/DependencyManager.h"
#include "factory/frenzy/Rage.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/tasks/TasksManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/chapters/TopUpBottle.h"

namespace moonmill {

namespace {
void FillBottle() {
  // A bottle of 40 that holds 25 asks for 15, which TopUpBottle halves to 7 from each machine. A
  // full one asks for nothing.
  TopUpBottle(MainBottle().CurrentBottleSize() - MainBottle().CurrentAmountDropsInBottle());
}
}  // namespace

void TutorialTrigger_02::OnCreate() {
  TutorialsEvents::OnStageStarted.Add(this, &TutorialTrigger_02::StageStarted);
  TasksManager::OnTaskCompleted.Add(this, [this](const TaskPtr& task) {
    if (task->TaskId == FirstTaskId) AwaitReveal();
  });
  DependencyManager::OnEverythingLoaded.Add(this, [this] {
    if (TaskBarDialog::Instance->IsTaskReadyToCollect(FirstTaskId)) AwaitReveal();
  });
}

void TutorialTrigger_02::AwaitReveal() {
  GlimmetRevealPanel::OnRevealClosed.Add(this, &TutorialTrigger_02::RevealClosed);
}

void TutorialTrigger_02::RevealClosed() {
  // Removed before the tests, so later reveals do nothing unless AwaitReveal runs again.
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  FillBottle();
  if (MainBottle().GetFillPercentage() >= 0.5f && FrontIsClear()) FireOnceMainIsClear(0);
}

// After a restart the bottle and the meter are empty.
void TutorialTrigger_02::StageStarted(const std::string& tutorialId, const TutorialStageModel& stage) {
  if (tutorialId != "02_Tap" || stage.Name != "02_01" || MainBottle().GetFillPercentage() >= 0.2f) return;
  Rage::Instance->AddGlimmetToRage(20, false);
  FillBottle();
}

}  // namespace moonmill
