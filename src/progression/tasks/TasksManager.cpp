/*
 * Runs tasks from hand-out to reward. Loading restores the saved active tasks or starts new ones;
 * UpdateProgress then lets a task change itself and report back through CompleteTask. Collecting
 * applies the reward but leaves the task active, until RemoveCompletedTaskFromActive frees its
 * place for CheckIfCanAddMoreTasks to fill.
 */
#include "progression/tasks/TasksManager.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/player/PlayerManager.h"
#include "progression/ProgressionKeys.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void TasksManager::StartLoading() {
  LogHelper::LogSdk("Initializing Tasks...");
  InitializeProgressionService();
  const std::string document = LimitedTimeEventsManager::Instance->GetConfigurationMapping("tasks", true);
  _tasksModel = ConfigHelper::LoadConfig<moonmill::TasksModel>(document).value_or(moonmill::TasksModel());
  // GetNewTasks searches these by TaskId, which would dereference a null entry.
  std::erase(_tasksModel.Tasks, nullptr);
  _tasksModel.SimultaneousTasks = std::max(0, _tasksModel.SimultaneousTasks);

  const std::string saved = PlayerManager::Instance->GetFromPlayerData(ProgressionKeys::ActiveTasks);
  if (saved.empty()) {
    _activeTasks = StartNewTasks(_tasksModel.SimultaneousTasks);
    SaveTaskProgress();
  } else {
    _activeTasks = JsonHelper::DesarializeObject<TaskList>(saved).value_or(TaskList());
    std::erase(_activeTasks, nullptr);
    // A restored list may leave places free, for example when the configured number has grown from
    // 2 to 3.
    CheckIfCanAddMoreTasks();
  }
  LogHelper::LogSdk("Tasks Finished Loading");
  FinishedLoading(true);
}

void TasksManager::SaveTaskProgress() {
  PlayerManager::Instance->SetPlayerData(ProgressionKeys::ActiveTasks,
                                         JsonHelper::SerializeObject(_activeTasks));
}

void TasksManager::UpdateProgress(const TaskPtr& task, double delta) {
  if (task->IsComplete()) return;
  // May raise OnTaskCompleted, so that event comes before the one for the amount. The save comes
  // last, after the handlers have run.
  task->UpdateProgress(delta);
  OnTaskAmountChanged.Raise(task->TaskId);
  SaveTaskProgress();
}

TaskList TasksManager::CheckIfCanAddMoreTasks() {
  const int room = _tasksModel.SimultaneousTasks - static_cast<int>(_activeTasks.size());
  // Room is negative when more tasks are active than the configuration now allows; the surplus
  // stays.
  if (room <= 0) return {};
  const TaskList added = StartNewTasks(room);
  _activeTasks.insert(_activeTasks.end(), added.begin(), added.end());
  SaveTaskProgress();
  if (!added.empty()) OnActiveTasksChanged.Raise();
  return added;
}

std::optional<TransactionResultModel> TasksManager::CollectCompletedTaskReward(const TaskPtr& task) {
  if (!task->IsComplete()) return std::nullopt;
  OnTaskCollected.Raise(task);
  TrackTaskAction("COLLECTED", *task);
  // A default result means that the task has no reward, while nullopt means that it was not
  // complete.
  return task->Reward ? task->Reward->ApplyTransaction("TaskReward", true) : TransactionResultModel();
}

void TasksManager::CompleteTask(const TaskPtr& task) {
  TrackTaskAction("COMPLETED", *task);
  OnTaskCompleted.Raise(task);
}

void TasksManager::RemoveCompletedTaskFromActive(const TaskPtr& task) {
  if (!task->IsComplete()) return;
  // Matches by id, so another copy of the task will do. Listeners are told even when none is
  // found.
  const auto found = std::ranges::find(_activeTasks, task->TaskId, &ITaskModel::TaskId);
  if (found != _activeTasks.end()) _activeTasks.erase(found);
  OnActiveTasksChanged.Raise();
  SaveTaskProgress();
}

void TasksManager::DropActiveTasks() {
  _activeTasks.clear();
  OnActiveTasksChanged.Raise();
}

TaskList TasksManager::StartNewTasks(int amount) {
  TaskList tasks = ProgressionService().GetNewTasks(amount);
  for (const TaskPtr& task : tasks) {
    // May complete the task here, before it is in the active list that OnTaskCompleted listeners
    // can read.
    task->InitializeTaskModel();
    TrackTaskAction("STARTED", *task);
  }
  return tasks;
}

void TasksManager::TrackTaskAction(const char* result, const ITaskModel& task) {
  AnalyticsManager::Instance->TrackCustomEvent("TaskAction", {{"result", result}, {"taskId", task.TaskId}});
}

}  // namespace moonmill
