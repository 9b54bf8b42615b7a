#pragma once

#include <string>

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Plays the map's effects, from the pool on its own object. One that the pool lacks is skipped.
class MapParticlesHandler : public Singleton<MapParticlesHandler> {
 public:
  void RunLevelClearedParticles(engine::Ref<engine::SceneObject> target, float disableTime);
  void RunMapFireworkParticles(engine::Ref<engine::SceneObject> target, float disableTime);
  void RunLevelUnlockParticle(engine::Ref<engine::SceneObject> target, float disableTime);
  void RunCurrentLevelParticle(engine::Ref<engine::SceneObject> target, float startDelay);

 private:
  void OnEnable() override { _objectPool = Object().Get<ObjectPool>(); }
  template <class Effect>
  engine::Ref<Effect> Take(const std::string& name);

  engine::Ref<ObjectPool> _objectPool;
};

}  // namespace moonmill
