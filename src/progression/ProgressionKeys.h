#pragma once

#include <string>

namespace moonmill {

// Where the ladder and the tasks keep their state in the player store.
struct ProgressionKeys {
  // Counters.
  static constexpr const char* CurrentLevel = "CurrentProgressionLevel";
  static constexpr const char* TasksCompletedEver = "TasksCompleted";
  static std::string TasksCompleted(int level) { return "TasksCompleted_" + std::to_string(level); }
  static std::string LastTaskIndex(int level) { return "LastTaskIndex_" + std::to_string(level); }

  // Data.
  static constexpr const char* ActiveTasks = "active_tasks";
  static constexpr const char* CompletedTasks = "CompletedTasks";
  static constexpr const char* TasksOrder = "TasksOrder";

  // Flags.
  static constexpr const char* ReachedMaxLevel = "REACHED_MAX_LEVEL";
  static constexpr const char* ShowClearedBuildingAnimation = "ShowClearedBuildingAnimation";
  static constexpr const char* HoldingEndSequence = "HoldingEndSequence";
  static constexpr const char* ShowedPrestigePointer = "ShowedPrestigePointer";
  // Set from the grant of the level's reward until the advance, so that a restart in between cannot pay
  // twice.
  static constexpr const char* LevelRewardClaimed = "LevelRewardClaimed";
};

}  // namespace moonmill
