/*
 * Answers questions about worlds, levels and scores by searching two separate lists, one from the
 * configuration and one from the player's save. Loading fills both through a service that writes
 * back into this singleton. A lookup in the configuration leaves it unchanged, while one in the
 * progress list creates the record that it does not find.
 */
#include "data/worlds/ProgressManager.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/player/PlayerManager.h"
#include "data/worlds/AWSProgressService.h"

namespace moonmill {

void ProgressManager::StartLoading() {
  LogHelper::LogSdk("Initializing Progress...");
  // Listeners to the worlds event run before the saved scores are read.
  Service().TitleInitialized();
  Service().PlayerInitialized();
  LogHelper::LogSdk("Progress Finished Loading: True");
  FinishedLoading(true);
}

const WorldModel* ProgressManager::GetWorld(int worldId) const {
  const auto found = std::ranges::find(_worlds, worldId, &WorldModel::WorldId);
  return found == _worlds.end() ? nullptr : &*found;
}

const std::vector<sdk::LevelModel>* ProgressManager::GetAllLevelsForWorld(int worldId) const {
  const WorldModel* world = GetWorld(worldId);
  return world ? &world->Levels : nullptr;
}

const sdk::LevelModel* ProgressManager::GetLevel(int worldId, int levelId) const {
  const auto* levels = GetAllLevelsForWorld(worldId);
  if (!levels) return nullptr;
  const auto found = std::ranges::find(*levels, levelId, &sdk::LevelModel::LevelId);
  return found == levels->end() ? nullptr : &*found;
}

bool ProgressManager::IsWorldLocked(int worldId) const {
  const WorldModel* world = GetWorld(worldId);
  return !world || !PrerequisiteHelper::CheckPrerequisites(world->Prereqs);
}

// The lock of the world itself is not looked at, so a level can be open in a locked world.
bool ProgressManager::IsLevelLocked(int worldId, int levelId) const {
  const sdk::LevelModel* level = GetLevel(worldId, levelId);
  return !level || !PrerequisiteHelper::CheckPrerequisites(level->Prereqs);
}

std::vector<LevelProgressModel>& ProgressManager::GetAllLevelsProgressForWorld(int worldId) {
  return FindOrAddWorld(_worldsProgress, worldId).LevelsProgress;
}

LevelProgressModel& ProgressManager::GetLevelProgress(int worldId, int levelId) {
  std::vector<LevelProgressModel>& levels = GetAllLevelsProgressForWorld(worldId);
  const auto found = std::ranges::find(levels, levelId, &LevelProgressModel::LevelId);
  // A new record starts at score 0. Appending it can move the others, which ends earlier
  // references into this list.
  return found == levels.end() ? levels.emplace_back(worldId, levelId) : *found;
}

void ProgressManager::SetLevelProgress(int worldId, int levelId, int score) {
  LevelProgressModel& level = GetLevelProgress(worldId, levelId);
  // With 300 stored, 250 and 300 change nothing and 320 is saved. A first score of 0 leaves its
  // new record in memory without a save.
  if (score <= level.Score) return;
  level.Score = score;
  // The saved text is the whole progress list, not just this level.
  const DataUpdateModel update(JsonHelper::SerializeObject(_worldsProgress), false);
  PlayerManager::Instance->SetPlayerData(IProgressService::PlayerDataKey, update,
                                         GameModeManager::CurrentGameMode());
}

IProgressService& ProgressManager::Service() {
  if (!_service) _service = std::make_unique<AWSProgressService>();
  return *_service;
}

}  // namespace moonmill
