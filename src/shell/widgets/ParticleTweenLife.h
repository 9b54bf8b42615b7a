#pragma once

#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace moonmill {

// Swells and thins the particle effect beside it through the lifetime of its particles.
class ParticleTweenLife : public engine::Component {
 public:
  float TweenInValue = 0;
  float TweenOutValue = 0;
  float TweenInDuration = 0;
  float TweenOutDuration = 0;

  void Fields(engine::Archive& archive) override;

  // Each completes a running change first.
  void TweenIn() { TweenLifetime(TweenInValue, TweenInDuration); }
  void TweenOut() { TweenLifetime(TweenOutValue, TweenOutDuration); }

 private:
  void OnEnable() override { _particles = Object().Get<engine::ParticleSystem>(); }
  void TweenLifetime(float lifetime, float seconds);

  engine::Ref<engine::ParticleSystem> _particles;
  engine::Tween _tween;
};

}  // namespace moonmill
