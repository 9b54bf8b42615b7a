#pragma once

#include <optional>

#include "progression/tasks/ITaskProgressionService.h"

namespace moonmill {

// Hands out the current level's tasks in their configured order, each once.
class TaskProgressionService : public ITaskProgressionService {
 public:
  TaskList GetNewTasks(int amount) override;

 private:
  static std::optional<int> TakeNextId();
};

}  // namespace moonmill
