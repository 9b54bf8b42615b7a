#pragma once

#include "core/pools/ObjectPool.h"
#include "engine/Kernel.h"

namespace moonmill {

// A sparkle on the screen, which goes back to its pool by itself.
class BottleTapParticle : public engine::Component {
 public:
  void Initialize(engine::Ref<ObjectPool> pool, float lifeTime, engine::Vec2 screenPosition);
};

// Shows a sparkle under the finger at each of the player's taps on a bottle.
class BottleTapParticleHandler : public engine::Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  void TakePool();
  void BottleTapped(engine::Vec2 position, bool isAutoTap);

  engine::Ref<ObjectPool> _objectPool;
};

}  // namespace moonmill
