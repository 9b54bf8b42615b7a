/*
 * Describes the worlds and levels of the configuration and the scores reached in them. Each record
 * names its fields as the JSON does, so renaming one there cuts it off from data that is already
 * stored.
 */
#pragma once

#include "core/prerequisites/IPrerequisite.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {
namespace sdk {

struct LevelModel {
  int WorldId = 0;
  int LevelId = 0;
  std::vector<int> LevelMilestones;
  std::vector<std::shared_ptr<ITransaction>> Rewards;
  PrerequisiteList Prereqs;
  engine::OrderedMap<std::string, std::string> CustomData;

  void Fields(engine::Archive& archive) {
    archive("WorldId", WorldId);
    archive("LevelId", LevelId);
    archive("LevelMilestones", LevelMilestones);
    archive("Rewards", Rewards);
    archive("Prereqs", Prereqs);
    archive("CustomData", CustomData);
  }
};

}  // namespace sdk

struct WorldModel {
  int WorldId = 0;
  // May already be filled when the world is read; levels from the separate list are appended to
  // these.
  std::vector<sdk::LevelModel> Levels;
  PrerequisiteList Prereqs;

  void Fields(engine::Archive& archive) {
    archive("WorldId", WorldId);
    archive("Levels", Levels);
    archive("Prereqs", Prereqs);
  }
};

// The `ProgressManager` builds this from a world id and a level id by position, so those two must
// stay the first fields, in this order.
struct LevelProgressModel {
  int WorldId = 0;
  int LevelId = 0;
  int Score = 0;

  void Fields(engine::Archive& archive) {
    archive("WorldId", WorldId);
    archive("LevelId", LevelId);
    archive("Score", Score);
  }
};

struct WorldProgressModel {
  int WorldId = 0;
  int CurrentLevel = 0;
  std::vector<LevelProgressModel> LevelsProgress;

  void Fields(engine::Archive& archive) {
    archive("WorldId", WorldId);
    archive("CurrentLevel", CurrentLevel);
    archive("LevelsProgress", LevelsProgress);
  }
};

// The first of the records with that `WorldId`, appended if there is none.
template <class Record>
Record& FindOrAddWorld(std::vector<Record>& records, int worldId) {
  const auto found = std::ranges::find(records, worldId, &Record::WorldId);
  if (found != records.end()) return *found;
  // Appending can move the records, which invalidates references given out earlier.
  records.emplace_back().WorldId = worldId;
  return records.back();
}

}  // namespace moonmill
