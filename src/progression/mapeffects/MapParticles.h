#pragma once

#include <vector>

#include "core/pools/ObjectPool.h"
#include "engine/Kernel.h"

namespace moonmill {

// A pooled effect of the map. Its parent stands at the world's origin.
class MapParticles : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> ParticlesGroup;

  void Fields(engine::Archive& archive) override { archive("ParticlesGroup", ParticlesGroup); }

 protected:
  void PlaceAt(const engine::SceneObject& target);
  void ShowGroup(bool shown);
};

// Plays with its sound, and goes back to the pool.
class MapBurstParticles : public MapParticles {
 public:
  void Run(const engine::SceneObject& target, float disableTime, engine::Ref<ObjectPool> pool);
  void Disable();

 private:
  engine::Ref<ObjectPool> _objectPool;
};

class LevelClearedParticles : public MapBurstParticles {};
class LevelUnlockParticles : public MapBurstParticles {};
class MapFireworkParticle : public MapBurstParticles {};

// Marks the current level's building for good.
class LevelCurrentParticles : public MapParticles {
 public:
  void Run(const engine::SceneObject& target, float enableTime);
  void Enable() { ShowGroup(true); }
};

}  // namespace moonmill
