#pragma once

#include "engine/Kernel.h"
#include "progression/tasks/ITaskModel.h"

namespace moonmill {

// The document "tasks".
struct TasksModel {
  // Nothing acts on it.
  int UnlockLevel = 0;
  int SimultaneousTasks = 0;
  // One template for each id.
  TaskList Tasks;

  void Fields(engine::Archive& archive) {
    archive("UnlockLevel", UnlockLevel);
    archive("SimultaneousTasks", SimultaneousTasks);
    archive("Tasks", Tasks);
  }
};

// The optional document "tasks_progression". Nothing acts on it: the levels list their own tasks.
struct TasksProgressionModel {
  std::vector<int> TasksProgression;
  std::vector<int> EndRotation;

  void Fields(engine::Archive& archive) {
    archive("TasksProgression", TasksProgression);
    archive("EndRotation", EndRotation);
  }
};

}  // namespace moonmill
