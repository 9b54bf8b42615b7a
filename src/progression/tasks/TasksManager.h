#pragma once

#include <optional>

#include "core/startup/LoadableSingleton.h"
#include "data/transactions/TransactionResultModel.h"
#include "progression/tasks/ITaskProgressionService.h"
#include "progression/tasks/TasksModel.h"

namespace moonmill {

// Keeps a fixed number of tasks active, and saves them after every change. A completed task stays active
// until it is collected.
class TasksManager : public LoadableSingleton<TasksManager> {
 public:
  // With the task's id.
  static inline engine::Event<int> OnTaskAmountChanged;
  static inline engine::Event<TaskPtr> OnTaskCompleted;
  // Before the reward is granted.
  static inline engine::Event<TaskPtr> OnTaskCollected;
  static inline engine::Event<> OnActiveTasksChanged;

  void StartLoading() override;

  const moonmill::TasksModel& TasksModel() const { return _tasksModel; }
  const TaskList& ActiveTasks() const { return _activeTasks; }
  ITaskProgressionService& ProgressionService() const { return *_progressionService; }

  virtual void SaveTaskProgress();
  // Does nothing for a task that is complete.
  virtual void UpdateProgress(const TaskPtr& task, double delta);
  // Fills the free places, as far as there are tasks left, and gives the new ones.
  virtual TaskList CheckIfCanAddMoreTasks();
  // Nothing for a task that is not complete.
  virtual std::optional<TransactionResultModel> CollectCompletedTaskReward(const TaskPtr& task);
  virtual void CompleteTask(const TaskPtr& task);
  virtual void RemoveCompletedTaskFromActive(const TaskPtr& task);
  // Lets go of every active task, and saves nothing.
  void DropActiveTasks();

 protected:
  virtual void InitializeProgressionService() = 0;

  std::unique_ptr<ITaskProgressionService> _progressionService;

 private:
  TaskList StartNewTasks(int amount);
  static void TrackTaskAction(const char* result, const ITaskModel& task);

  moonmill::TasksModel _tasksModel;
  TaskList _activeTasks;
};

}  // namespace moonmill
