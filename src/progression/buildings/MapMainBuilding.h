#pragma once

#include <vector>

#include "progression/buildings/MapBuilding.h"

namespace moonmill {

class MapGenerator;

// Stands for a whole block, and is unlocked when the block's last level is cleared.
class MapMainBuilding : public MapBaseAsset {
 public:
  std::vector<engine::Ref<MapBuilding>> Levels;
  engine::Ref<moonmill::BuildingStroke> BuildingStroke;
  engine::Ref<MapGenerator> AppointmentGenerator;
  // Where the block's bar floats.
  engine::Ref<engine::SceneObject> ProgressPosition;
  // Marks it while it is the current one.
  engine::Ref<engine::SceneObject> Particle;

  void Fields(engine::Archive& archive) override;

  void Initialize(PrerequisiteList unlockPrereq) override;
  void Refresh() override;
  void RefreshLevelMapAssets();
  void SetBuildingAsActive();
  int GetLevelsAmount() const { return static_cast<int>(Levels.size()); }
  // Empty until it is initialised.
  const std::vector<engine::Ref<MapBuilding>>& GetMapBuildings() const { return _cachedMapBuildings; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _isCurrentMainBuilding = false;
  std::vector<engine::Ref<MapBuilding>> _cachedMapBuildings;
};

}  // namespace moonmill
