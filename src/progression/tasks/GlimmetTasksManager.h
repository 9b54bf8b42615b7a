#pragma once

#include "progression/tasks/TasksManager.h"

namespace moonmill {

// The game's tasks: they follow the level ladder, and their completions are remembered.
class GlimmetTasksManager : public TasksManager {
 public:
  // `Instance` as this class.
  static engine::Ref<GlimmetTasksManager> Current() { return Instance.As<GlimmetTasksManager>(); }

  void StartLoading() override;
  void CompleteTask(const TaskPtr& task) override;
  bool IsTaskCompleted(int taskId) const;

 private:
  void InitializeProgressionService() override;

  std::optional<TasksProgressionModel> _tasksProgression;
  std::vector<int> _completedTasks;
};

}  // namespace moonmill
