/*
 * Assigns the active tasks to the cells, remembers their order in the player data and decides when
 * the row is visible. On loading, the saved order is applied to the tasks and the result saved
 * again. When a cell reports its task collected, the bar asks TasksManager for a successor and
 * either hands it to that cell or drops the cell from the list.
 */
#include "progression/taskbar/TaskBarDialog.h"

#include <algorithm>

#include "core/helpers/JsonHelper.h"
#include "data/player/PlayerManager.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "progression/TutorialGate.h"
#include "progression/taskbar/TaskGridItem.h"
#include "progression/tasks/TasksManager.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void TaskBarDialog::Fields(engine::Archive& archive) {
  LoadableSingleton::Fields(archive);
  archive("Content", Content);
  archive("LevelBar", LevelBar);
  archive("TasksGridItems", TasksGridItems);
  archive("Shade", Shade);
  archive("BarShade", BarShade);
}

void TaskBarDialog::OnEnable() {
  LoadableSingleton::OnEnable();
  GameStateManager::OnGameStateChanged.Add(this, &TaskBarDialog::GameStateChanged);
  TutorialsEvents::OnTutorialCompleted.Add(this, &TaskBarDialog::EnableTarget);
}

void TaskBarDialog::OnDisable() {
  GameStateManager::OnGameStateChanged.Remove(this, &TaskBarDialog::GameStateChanged);
  TutorialsEvents::OnTutorialCompleted.Remove(this, &TaskBarDialog::EnableTarget);
}

// Checked every frame, since a cell can switch itself off after a collection without telling the
// bar.
void TaskBarDialog::OnLateUpdate() {
  const bool cellShown = static_cast<bool>(Content->GetInChildren<TaskGridItem>());
  Shade->SetActive(cellShown);
  BarShade->SetActive(!cellShown);
}

void TaskBarDialog::StartLoading() {
  PopulateTasks();
  FinishedLoading(true);
}

void TaskBarDialog::GameStateChanged() {
  Content->SetActive(TutorialGate::IsCompleted(TutorialGate::TaskBar) &&
                     GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP);
  LevelBar->SetAlpha(Content->ActiveSelf() ? 1 : 0);
  LevelBar->BlocksRaycasts = Content->ActiveSelf();
}

void TaskBarDialog::EnableTarget(const std::string& /*tutorialName*/) {
  // Completing a tutorial may open the gate for the task bar, so visibility is evaluated again.
  // Before loading has finished the event is ignored.
  if (IsLoaded) GameStateChanged();
}

void TaskBarDialog::PopulateTasks() {
  const std::string saved = PlayerManager::Instance->GetFromPlayerData(ProgressionKeys::TasksOrder);
  // If no order can be read, the list is empty and the stable sort leaves the tasks in the order
  // TasksManager gives.
  const auto order = JsonHelper::DesarializeObject<std::vector<int>>(saved).value_or(std::vector<int>());
  // Must come before the active tasks are fetched, so that tasks added by a restart get cells in
  // this same pass.
  RestartTasksIfStranded();

  TaskList tasks = TasksManager::Instance->ActiveTasks();
  // Tasks missing from the saved order get -1 and come first. With the order 7, 3 and active tasks
  // 3, 7, 9, the places are 1, 0 and -1, which gives 9, 7, 3.
  std::ranges::stable_sort(tasks, {}, [&](const TaskPtr& task) {
    const auto place = std::ranges::find(order, task->TaskId);
    return place == order.end() ? -1 : place - order.begin();
  });
  for (size_t index = 0; index < TasksGridItems.size(); ++index) {
    if (index < tasks.size()) {
      TasksGridItems[index]->PopulateTaskGridItem(tasks[index], this);
    } else {
      TasksGridItems[index]->Object().SetActive(false);
    }
  }
  SaveTaskOrder();
}

// Handles a level that is unfinished but has no active task. Its counters are set back before new
// tasks are requested; a complete level or a held end sequence is left alone.
void TaskBarDialog::RestartTasksIfStranded() {
  const auto progression = ProgressionManager::Instance;
  if (!TasksManager::Instance->ActiveTasks().empty()) return;
  if (progression->IsEndSequenceOnHold() || progression->IsLevelComplete()) return;
  const int level = progression->GetCurrentProgressionLevelNumber();
  PlayerManager::Instance->SetCounter(ProgressionKeys::LastTaskIndex(level), -1);
  PlayerManager::Instance->SetCounter(ProgressionKeys::TasksCompleted(level), 0);
  TasksManager::Instance->CheckIfCanAddMoreTasks();
}

void TaskBarDialog::SaveTaskOrder() {
  std::vector<int> order;
  for (const auto& cell : TasksGridItems) {
    if (cell->TaskModel()) order.push_back(cell->TaskModel()->TaskId);
  }
  PlayerManager::Instance->SetPlayerData(ProgressionKeys::TasksOrder, JsonHelper::SerializeObject(order));
}

// With exactly one new task, the order is saved only after the cell's change, because until then
// the cell still reports the old task. Otherwise the cell leaves the list and the order is saved
// at once.
void TaskBarDialog::TaskCollected(const TaskPtr& task) {
  const TaskList added = TasksManager::Instance->CheckIfCanAddMoreTasks();
  if (added.size() == 1) {
    UpdateTaskValues(task, added.front());
    return;
  }
  std::erase(TasksGridItems, CellOf(task->TaskId));
  SaveTaskOrder();
}

void TaskBarDialog::UpdateTaskValues(const TaskPtr& previousTask, const TaskPtr& newTask) {
  if (const auto cell = CellOf(previousTask->TaskId))
    cell->ChangeTask(newTask, {this, &TaskBarDialog::SaveTaskOrder});
}

bool TaskBarDialog::IsTaskReadyToCollect(int taskId) const {
  const auto cell = CellOf(taskId);
  return cell && cell->TaskModel()->IsComplete();
}

bool TaskBarDialog::IsTaskActive(int taskId) const { return static_cast<bool>(CellOf(taskId)); }

// Compares the task each cell currently holds and returns an empty reference if none matches.
// While a cell is changing, it is still found under its old task.
engine::Ref<TaskGridItem> TaskBarDialog::CellOf(int taskId) const {
  for (const auto& cell : TasksGridItems) {
    if (cell->TaskModel() && cell->TaskModel()->TaskId == taskId) return cell;
  }
  return {};
}

}  // namespace moonmill
