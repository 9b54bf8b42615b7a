#pragma once

#include "progression/tasks/TasksManager.h"

namespace drive {

// The unfinished tasks of one type on the task bar.
template <class Model>
moonmill::TaskList OpenTasks() {
  moonmill::TaskList open;
  for (const moonmill::TaskPtr& task : moonmill::TasksManager::Instance->ActiveTasks()) {
    if (!task->IsComplete() && dynamic_cast<const Model*>(task.get())) open.push_back(task);
  }
  return open;
}

template <class... Models>
bool AnyTaskOpen() {
  return (!OpenTasks<Models>().empty() || ...);
}

}  // namespace drive
