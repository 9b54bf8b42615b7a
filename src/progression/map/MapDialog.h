#pragma once

#include <optional>
#include <vector>

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/buildings/MapMainBuilding.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

class MapSpecialBuilding;

// The map screen: a world of its own, shown and hidden, with one building for each level.
class MapDialog : public Singleton<MapDialog> {
 public:
  // One for each block, in the order of their levels.
  std::vector<engine::Ref<MapMainBuilding>> BlockMainBuildings;
  std::vector<engine::Ref<MapSpecialBuilding>> SpecialBuildings;
  engine::Ref<engine::SceneObject> Map;
  engine::Ref<engine::Skeleton> Clouds;
  engine::Ref<engine::ParticleSystem> LeavesParticles;
  // Where the slots' edit buttons come from, and where they go.
  engine::Ref<ObjectPool> MapGameplayUIObjectPool;
  engine::Ref<engine::SceneObject> DecorationButtons;

  void Fields(engine::Archive& archive) override;

  // The first call after a load also plays the reveal.
  void ShowMap();
  void HideMap() { Map->SetActive(false); }
  // Leaves the map for the floor.
  void GoToLevel(bool force);
  void ShowComingSoonPanel();

  // These find nothing before the first `ShowMap`.
  engine::Ref<MapMainBuilding> TryGetCurrentMainBuilding() const;
  engine::Ref<MapBuilding> TryGetMapBuildingByLevel(int level) const;
  engine::Ref<MapMainBuilding> TryGetMainBuildingForLevel(int level) const;
  // The first level after the building's block.
  std::optional<int> GetUnlockLevelForMainBuilding(engine::Ref<MapMainBuilding> mainBuilding) const;
  // The level's index inside its own block.
  int GetNormalizedLevelNumber(int levelNumber) const;

 private:
  struct Level {
    engine::Ref<MapBuilding> Building;
    engine::Ref<MapMainBuilding> MainBuilding;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnEverythingLoaded();
  void OnGameStateChanged(GameState state);
  void OnMapRevealed();
  void InitializeContent();
  void CacheLevels();
  void RefreshSpecialBuildings();
  Level LevelAt(int level) const;

  bool _initialized = false;
  // By level number.
  std::vector<Level> _levels;
};

}  // namespace moonmill
