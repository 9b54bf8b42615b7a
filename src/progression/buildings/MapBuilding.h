#pragma once

#include "progression/buildings/BuildingStroke.h"
#include "progression/buildings/MapBaseAsset.h"

namespace moonmill {

enum class LevelStatus { LOCKED, READY, WON };

// The building of one level. A tap on the current level's leads to the floor.
class MapBuilding : public MapBaseAsset {
 public:
  engine::Ref<engine::SpriteRenderer> GumSprite;
  engine::Ref<engine::SceneObject> CameraFollowedObject;
  engine::Ref<engine::SceneObject> GobbertPosition;
  engine::Ref<moonmill::BuildingStroke> BuildingStroke;

  void Fields(engine::Archive& archive) override;

  // The first prerequisite is a `ProgressionLevelPrereq`, which names the building's level.
  void Initialize(PrerequisiteList unlockPrereq) override;
  void Refresh() override;
  void DoClickAction() override;
  void CheckLevelStatus();
  LevelStatus Status() const { return _levelStatus; }

 private:
  LevelStatus _levelStatus = LevelStatus::LOCKED;
  int _levelNumber = 0;
};

}  // namespace moonmill
