/*
 * Shows one task and leads the player from progress to reward. Events from TasksManager refresh
 * the bar and the collect button, and panel events hide and restore the arrow that points at a
 * finished task. Collect takes the task out of the active list, lets the task bar find a
 * successor, collects the reward and opens the reveal, first closing the panel named by
 * PocklesPanelName if that is in the way. PopulateTaskGridItem must have run before the update
 * methods, which use _task unchecked.
 */
#include "progression/taskbar/TaskGridItem.h"

#include <algorithm>

#include "core/panels/PanelsEvents.h"
#include "core/panels/PanelsManager.h"
#include "core/widgets/ShownAmount.h"
#include "data/player/PlayerManager.h"
#include "data/sprites/SpriteManagerExtension.h"
#include "data/transactions/ItemTransaction.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "progression/LoadIcon.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "progression/TutorialGate.h"
#include "progression/taskbar/QuestInfoDialog.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tasktypes/FloorTaskModels.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/hud/TopHud.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/highlights/TutorialHightlightItemTask.h"

namespace moonmill {

namespace {

constexpr const char* PocklesPanelName = "PocklesDialog";
constexpr int TaskRewardPriority = 400;

}  // namespace

void TaskGridItem::Fields(engine::Archive& archive) {
  archive("Anim", Anim);
  archive("Tutorials", Tutorials);
  archive("HighlightedBorder", HighlightedBorder);
  archive("Description", Description);
  archive("CollectBg", CollectBg);
  archive("Bar", Bar);
  archive("Icon", Icon);
  archive("RewardIcon", RewardIcon);
  archive("CollectButton", CollectButton);
  archive("GreenArrow", GreenArrow);
  archive("WhiteImage", WhiteImage);
  archive("OriginalColor", OriginalColor);
  archive("TargetColor", TargetColor);
  archive("ColorTweenDuration", ColorTweenDuration);
  archive("RotPunch", RotPunch);
  archive("RotVibrato", RotVibrato);
  archive("RotElasticity", RotElasticity);
  archive.Action("OpenQuestInfo", &TaskGridItem::OpenQuestInfo);
  archive.Action("Collect", &TaskGridItem::Collect);
}

void TaskGridItem::OnEnable() {
  TasksManager::OnTaskAmountChanged.Add(this, &TaskGridItem::SeeIfShouldUpdate);
  TasksManager::OnTaskCompleted.Add(this, [this](const TaskPtr& task) {
    if (task == _task) AudioManager::Instance->Play("task_complete");
  });
  PanelsEvents::OnPanelStartShowing.Add(this, &TaskGridItem::OnPanelShown);
  PanelsEvents::OnPanelHidden.Add(this, &TaskGridItem::OnPanelHidden);
  PanelsEvents::OnPanelStartHiding.Add(this, &TaskGridItem::OnPanerStartHiding);
  // Catches up on progress made while the cell was disabled and not subscribed. A cell that has
  // not been given a task yet has nothing to update.
  if (_task) SeeIfShouldUpdate(_task->TaskId);
}

void TaskGridItem::OnDisable() {
  TasksManager::OnTaskAmountChanged.Remove(this, &TaskGridItem::SeeIfShouldUpdate);
  // This subscription is a lambda, which cannot be named again for Remove, so it is taken off by
  // its owner.
  TasksManager::OnTaskCompleted.RemoveAll(this);
  PanelsEvents::OnPanelStartShowing.Remove(this, &TaskGridItem::OnPanelShown);
  PanelsEvents::OnPanelHidden.Remove(this, &TaskGridItem::OnPanelHidden);
  PanelsEvents::OnPanelStartHiding.Remove(this, &TaskGridItem::OnPanerStartHiding);
}

void TaskGridItem::PopulateTaskGridItem(const TaskPtr& task, engine::Ref<TaskBarDialog> bar) {
  _task = task;
  _bar = bar;
  // Named by its task, which keeps its name when the bar packs its cells again after a restart.
  Object().Name = "Task_" + std::to_string(task->TaskId);
  // A reused cell must not carry over the arrow of its previous task.
  GreenArrow->SetActive(false);
  for (const auto& highlight : Tutorials)
    highlight->InitializeTutorialHighlight(std::to_string(task->TaskId));
  UpdateDescription();
  UpdateProgress();
  UpdateStatus();
  UpdateIcon();
  UpdateRewardIcon();
}

// Swaps the task while the cell is scaled to zero, so the new content is never seen jumping in.
// The swap comes after 0.2 + 0.125 + 0.2 = 0.525 seconds and onChanged after another 0.325. Until
// the swap, _task is still the old task.
void TaskGridItem::ChangeTask(const TaskPtr& task, engine::Callback<> onChanged) {
  const engine::Ref<engine::SceneObject> cell = &Object();
  engine::Sequence(this)
      .Wait(0.2f)
      .Then(engine::ScaleTo(cell, 1.3f, 0.125f))
      .Then(engine::ScaleTo(cell, 0.0f, 0.2f))
      .Call({this, [this, task] { PopulateTaskGridItem(task, _bar); }})
      .Then(engine::ScaleTo(cell, 1.3f, 0.2f))
      .Then(engine::ScaleTo(cell, 1.0f, 0.125f))
      .Call(std::move(onChanged));
}

void TaskGridItem::SeeIfShouldUpdate(int taskId) {
  // The event concerns one task id but reaches every enabled cell, so cells with another task
  // ignore it.
  if (!_task || _task->TaskId != taskId) return;
  UpdateProgress();
  UpdateStatus();
}

// A task that implements ITaskDescription words its own text. For others the text is looked up by
// id, so task 12 uses the key "TaskDescription_12".
void TaskGridItem::UpdateDescription() {
  const auto* described = dynamic_cast<const ITaskDescription*>(_task.get());
  Description->SetText(described
                           ? described->GetLocalizedDescription()
                           : engine::Localization::Get(engine::Format("TaskDescription_{0}", _task->TaskId)));
}

void TaskGridItem::UpdateProgress() {
  // The bar receives the raw amount, while the label is capped at the objective: 12 of 10 reads
  // "10/10".
  Bar->UpdateValues(_task->Amount, _task->Objective);
  Bar->SetLabelValue(engine::Format("{0}/{1}", ShownNumber(std::min(_task->Amount, _task->Objective)),
                                    ShownNumber(_task->Objective)));

  // These two task types are left out of the flash and shake, which would otherwise restart with
  // their constant updates.
  const bool changesAllTheTime = dynamic_cast<GlimmetEatenTaskModel*>(_task.get()) ||
                                 dynamic_cast<GlimmetGeneratedTaskModel*>(_task.get());
  if (!changesAllTheTime) PlayProgressFeedback();
}

void TaskGridItem::PlayProgressFeedback() {
  engine::Sequence(this)
      .Then(engine::ColorTo(WhiteImage, TargetColor, ColorTweenDuration / 2))
      .Then(engine::ColorTo(WhiteImage, OriginalColor, ColorTweenDuration / 2));
  // Stops a shake still running from an earlier update, so that two do not turn the cell at once.
  _punch.Kill();
  _punch = engine::PunchRotation(&Object(), RotPunch.Z, ColorTweenDuration, RotVibrato, RotElasticity)
               .OnEnd({this, [this] { CollectButton->SetRotation(0); }});
}

// A complete task shows the collect button and its background in place of the bar.
void TaskGridItem::UpdateStatus() {
  const bool complete = _task->IsComplete();
  CollectButton->SetActive(complete);
  CollectBg->SetActive(complete);
  Bar->Object().SetActive(!complete);
  if (!complete) {
    Anim->Stop();
    return;
  }
  HighlightedBorder->SetActive(false);
  // A cell that is not visible starts neither animation nor timer. OnEnable comes back here
  // through SeeIfShouldUpdate when the cell is enabled.
  if (!Object().ActiveInHierarchy()) return;
  Anim->Play("TaskReadyToCollect");
  // The small random spread makes it unlikely that cells finished together bring up their arrows
  // at the same instant.
  CallAfter(engine::Chance().Range(15.0f, 15.3f), &TaskGridItem::ShowGreenArrow);
}

// A task without ITaskDescription leaves the present icon in place.
void TaskGridItem::UpdateIcon() {
  if (const auto* described = dynamic_cast<const ITaskDescription*>(_task.get()))
    LoadIcon(Icon, described->GetIconName());
}

void TaskGridItem::UpdateRewardIcon() {
  // The border marks rewards that are an ItemTransaction.
  HighlightedBorder->SetActive(dynamic_cast<ItemTransaction*>(_task->Reward.get()) != nullptr);
  const std::string name = SpriteManagerExtension::GetRewardIconName(_task->Reward.get(), true);
  for (const auto& image : RewardIcon) LoadIcon(image, name);
}

void TaskGridItem::ShowGreenArrow() {
  // Tested when the delay has run out, not when it was started, since the cell may have been
  // hidden in the meantime.
  if (Object().ActiveInHierarchy() && TutorialGate::IsCompleted(TutorialGate::Ads))
    GreenArrow->SetActive(true);
}

// Hides the arrow and notes that it has to return. If a second panel opens while the arrow is
// hidden, the early return leaves that note standing.
void TaskGridItem::OnPanelShown(const PanelModel& panel, int /*pmId*/) {
  _startedShowingPocklesDialog = panel.Config.PanelName == PocklesPanelName;
  if (!GreenArrow->ActiveSelf()) return;
  GreenArrow->SetActive(false);
  _isHidingPointer = true;
}

void TaskGridItem::OnPanelHidden() {
  // With two panels open, closing one is not enough: the arrow returns only when nothing is
  // showing any more.
  if (!_isHidingPointer || PanelManagerInstance::Instance->IsSomethingShowing()) return;
  _isHidingPointer = false;
  GreenArrow->SetActive(true);
}

void TaskGridItem::OnPanerStartHiding(const PanelModel& panel, int /*pmId*/) {
  if (panel.Config.PanelName == PocklesPanelName) _startedShowingPocklesDialog = false;
}

void TaskGridItem::OpenQuestInfo() {
  if (!_task || !TutorialGate::IsCompleted(TutorialGate::Tasks) || TutorialGate::IsStageRunning("05_05"))
    return;
  // Tapping a finished task collects it instead of explaining it.
  if (_task->IsComplete()) {
    Collect();
    return;
  }
  // The lambda holds the task itself, so the panel explains the one that was tapped even if the
  // cell has moved on by the time it opens.
  const auto explain = [task = std::dynamic_pointer_cast<ITaskDescription>(_task)](PanelGameObject* panel) {
    if (task)
      panel->Object().Get<QuestInfoDialog>()->InitializeQuestInfo(task->GetIconName(), task->GetInfoName());
  };
  PanelsEvents::ShowPanel("QuestInfoDialog", PanelBehavior::KeepActive, {this, explain});
}

void TaskGridItem::Collect() {
  // The cell goes on showing a collected task while it changes to the next.
  const auto tasks = TasksManager::Instance;
  const TaskPtr task = _task;
  // A second tap during the change finds the task no longer active and stops here, so the reward
  // is collected once.
  if (std::ranges::count(tasks->ActiveTasks(), task) == 0 || !task->IsComplete()) return;

  // Drops the pending arrow call, which could otherwise make the arrow appear on the next task.
  CancelCalls();
  GreenArrow->SetActive(false);
  // Without this, the next panel to close would bring the arrow back.
  _isHidingPointer = false;
  if (TutorialGate::IsStageRunning("03_03")) TutorialsManager::Instance->StageCompleted("03_Rage_2", "03_03");

  // Taken off the active list before the bar looks for a successor, so that the finished task no
  // longer counts as active in that search.
  tasks->RemoveCompletedTaskFromActive(task);
  PlayerManager::Instance->SetCounter(ProgressionKeys::TasksCompletedEver, 1,
                                      GameModeManager::CurrentGameMode(), true);
  TopHud::Instance->DisableAllAutoUpdate();
  _bar->TaskCollected(task);
  // If no reward comes back, an empty result is used and the steps that follow still run.
  _result = tasks->CollectCompletedTaskReward(task).value_or(TransactionResultModel());
  TryCloseUpgradesPanel();
}

// The flag covers a panel that has only started to show, and IsSamePanel one that the main panel
// manager already reports.
void TaskGridItem::TryCloseUpgradesPanel() {
  if (!_startedShowingPocklesDialog &&
      !PanelManagerInstance::Instance->MainPanelManager->IsSamePanel(PocklesPanelName)) {
    OpenRevealPanel();
    return;
  }
  // Subscribed before Back is called, so the event is caught even if the panel hides at once.
  PanelsEvents::OnPanelHidden.Add(this, &TaskGridItem::OnUpgradesPanelHiden);
  PanelsEvents::Back();
}

void TaskGridItem::OnUpgradesPanelHiden() {
  // Waits for a single closing; left subscribed, it would open the reveal again after later
  // panels.
  PanelsEvents::OnPanelHidden.Remove(this, &TaskGridItem::OnUpgradesPanelHiden);
  OpenRevealPanel();
}

void TaskGridItem::OpenRevealPanel() {
  // Holds its own copy of the result, because the reveal may have to wait and _result is
  // overwritten by the next collection.
  const auto reveal = [this, result = _result] {
    GlimmetRevealPanel::Show(result, PanelBehavior::ClearStack,
                             {this, [subscribers = OnTaskCollectedLootboxClosed] { subscribers.Raise(); }});
  };
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, reveal}, TaskRewardPriority);

  // Near the goal the bar shows no more cells than there are tasks left to collect.
  const auto progression = ProgressionManager::Instance;
  // With 10 tasks needed and 8 completed, 2 are left and this cell goes; with 7 completed, 3 are
  // left and it stays.
  if (progression->GetTasksNeededInThisLevel() - progression->GetTasksCompletedInThisLevel() <= 2)
    Object().SetActive(false);
}

}  // namespace moonmill
