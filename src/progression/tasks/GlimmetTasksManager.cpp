/*
 * Layers a saved record of completed task ids over the shared task flow, writing it to player data
 * at each completion.
 */
#include "progression/tasks/GlimmetTasksManager.h"

#include <algorithm>

#include "core/helpers/ConfigHelper.h"
#include "data/player/PlayerManager.h"
#include "progression/ProgressionKeys.h"
#include "progression/tasks/TaskProgressionService.h"

namespace moonmill {

void GlimmetTasksManager::StartLoading() {
  _tasksProgression = ConfigHelper::LoadConfig<TasksProgressionModel>("tasks_progression");
  const std::string saved = PlayerManager::Instance->GetFromPlayerData(ProgressionKeys::CompletedTasks);
  _completedTasks = JsonHelper::DesarializeObject<std::vector<int>>(saved).value_or(std::vector<int>());
  // Comes after the restore above: handing out tasks can complete one at once, and CompleteTask
  // would then save a list without the earlier ids.
  TasksManager::StartLoading();
}

void GlimmetTasksManager::CompleteTask(const TaskPtr& task) {
  // Recorded before the base raises OnTaskCompleted, so IsTaskCompleted already answers true to
  // its listeners.
  _completedTasks.push_back(task->TaskId);
  PlayerManager::Instance->SetPlayerData(ProgressionKeys::CompletedTasks,
                                         JsonHelper::SerializeObject(_completedTasks));
  TasksManager::CompleteTask(task);
}

bool GlimmetTasksManager::IsTaskCompleted(int taskId) const {
  return std::ranges::count(_completedTasks, taskId) > 0;
}

void GlimmetTasksManager::InitializeProgressionService() {
  _progressionService = std::make_unique<TaskProgressionService>();
}

}  // namespace moonmill
