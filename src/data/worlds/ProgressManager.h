#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/worlds/IProgressService.h"
#include "data/worlds/WorldModel.h"

namespace moonmill {

// Worlds, their levels and the player's best scores, for games that are made of levels. A pointer or
// reference that it gives is good until the next change.
class ProgressManager : public LoadableSingleton<ProgressManager> {
 public:
  void StartLoading() override;

  void SetWorlds(std::vector<WorldModel> worlds) { _worlds = std::move(worlds); }
  const std::vector<WorldModel>& GetAllWorlds() const { return _worlds; }
  // These three give null for what is unknown.
  const WorldModel* GetWorld(int worldId) const;
  const std::vector<sdk::LevelModel>* GetAllLevelsForWorld(int worldId) const;
  const sdk::LevelModel* GetLevel(int worldId, int levelId) const;

  // Locked means unknown, or with a prerequisite that does not hold.
  bool IsWorldLocked(int worldId) const;
  bool IsLevelLocked(int worldId, int levelId) const;

  void SetWorldsProgress(std::vector<WorldProgressModel> worlds) { _worldsProgress = std::move(worlds); }
  const std::vector<WorldProgressModel>& GetAllWorldsProgress() const { return _worldsProgress; }
  // These two add the records that are missing.
  std::vector<LevelProgressModel>& GetAllLevelsProgressForWorld(int worldId);
  LevelProgressModel& GetLevelProgress(int worldId, int levelId);
  // Keeps and saves the score if it beats the stored one.
  void SetLevelProgress(int worldId, int levelId, int score);

 private:
  IProgressService& Service();

  std::vector<WorldModel> _worlds;
  std::vector<WorldProgressModel> _worldsProgress;
  std::unique_ptr<IProgressService> _service;
};

}  // namespace moonmill
