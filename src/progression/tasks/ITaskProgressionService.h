#pragma once

#include "progression/tasks/ITaskModel.h"

namespace moonmill {

// Decides which tasks come next.
class ITaskProgressionService {
 public:
  virtual ~ITaskProgressionService() = default;
  // May give fewer than asked for.
  virtual TaskList GetNewTasks(int amount) = 0;
};

}  // namespace moonmill
