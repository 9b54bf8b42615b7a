/*
 * Reads and writes a task's data under fixed names, and reports completion to the task manager.
 */
#include "progression/tasks/ITaskModel.h"

#include "engine/Kernel.h"
#include "progression/tasks/TasksManager.h"

namespace moonmill {

void ITaskModel::Fields(engine::Archive& archive) {
  archive("TaskId", TaskId);
  archive("TaskType", TaskType);
  archive("Amount", Amount);
  archive("Objective", Objective);
  archive("Reward", Reward);
  archive("Data", Data);
}

void ITaskModel::UpdateProgress(double delta) {
  Amount += delta;
  // shared_from_this needs a task already held by a shared_ptr, as Clone returns.
  if (IsComplete()) TasksManager::Instance->CompleteTask(shared_from_this());
}

}  // namespace moonmill
