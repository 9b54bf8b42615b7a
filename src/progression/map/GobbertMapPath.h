#pragma once

#include <vector>

#include "engine/Kernel.h"
#include "engine/skeleton/Skeleton.h"

namespace moonmill {

// Walks its object along waypoints. Each waypoint's scale is the walker's on the way there.
class GobbertMapPath : public engine::Component {
 public:
  // Shown on arrival.
  engine::Ref<engine::SceneObject> Particles;
  std::vector<engine::Ref<engine::SceneObject>> Waypoints;
  // Units a second.
  float MoveSpeed = 2;
  engine::Ref<engine::Skeleton> Skeleton;

  void Fields(engine::Archive& archive) override;

  // Sets off half a second later.
  void Initialize(int startPositionIndex, int targetPositionIndex);
  void PositionAt(int index);
  void Play();
  void Test() { Initialize(0, 4); }

 private:
  void OnUpdate() override;
  void HeadFor(int index);

  int _waypointIndex = 0;
  int _endIndex = 0;
  bool _shouldMove = false;
};

}  // namespace moonmill
