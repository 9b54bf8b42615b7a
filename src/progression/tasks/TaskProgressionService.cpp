/*
 * Walks the current level's task ids with a counter in player data, and clones the matching
 * templates for the player to work on.
 */
#include "progression/tasks/TaskProgressionService.h"

#include <algorithm>
#include <utility>

#include "data/player/PlayerManager.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "progression/tasks/TasksManager.h"

namespace moonmill {

TaskList TaskProgressionService::GetNewTasks(int amount) {
  const TaskList& templates = TasksManager::Instance->TasksModel().Tasks;
  TaskList tasks;
  for (int turn = 0; turn < amount; ++turn) {
    const auto id = TakeNextId();
    if (!id) break;
    const auto found = std::ranges::find(templates, *id, &ITaskModel::TaskId);
    // An id without a template still uses up its turn, so the list can be shorter than asked.
    if (found != templates.end()) tasks.push_back((*found)->Clone());
  }
  return tasks;
}

std::optional<int> TaskProgressionService::TakeNextId() {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level) return std::nullopt;
  const std::string key = ProgressionKeys::LastTaskIndex(level->LevelNumber);
  const int last =
      std::max(-1, PlayerManager::Instance->GetCounter(key, GameModeManager::CurrentGameMode(), -1));
  // With 3 ids and last at 1, index 2 is stored and its id returned; the next call finds 2 >= 2
  // and gives nothing.
  if (last >= std::ssize(level->TaskIds) - 1) return std::nullopt;
  PlayerManager::Instance->SetCounter(key, last + 1);
  return level->TaskIds[last + 1];
}

}  // namespace moonmill
