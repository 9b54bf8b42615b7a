/*
 * Declares the component of a pooled swarm object. Its public fields are tuning and references
 * that pass through Fields, while the private ones carry a single flight from Initialize to
 * PutAway.
 */
#pragma once

#include "core/pools/ObjectPool.h"
#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

namespace moonmill {

// One swarm: its icons spread and gather again while the whole flies to the target.
class FlyingResourceBehavior : public engine::Component {
 public:
  int ParticleAmount = 9;
  engine::Ref<engine::SceneObject> FlyingParticlesRectTransform;
  engine::Ref<engine::SceneObject> ParticleSystemRectTransform;
  engine::Ref<engine::ParticleSystem> BurstParticleSystem;
  engine::Ease TranslationEase = engine::Ease::Linear;
  // Times the flight, the scatter, the fade and the delay of the balance label, so changing it
  // stretches them together.
  float EaseDuration = 1;
  engine::Ease DispersionEase = engine::Ease::Linear;
  float MinDispersionRange = 60;
  float MaxDispersionRange = 80;
  engine::Ease ScaleEase = engine::Ease::Linear;
  // Reached halfway through the flight; 1 leaves the icons at the size that CacheParticles gives
  // them.
  float ScaleMaxValue = 1;
  // A fraction of `EaseDuration`.
  float StartFadeAt = 0;
  float FadeFinalValue = 0;
  engine::Ease FadeEase = engine::Ease::Linear;

  void Fields(engine::Archive& archive) override;

  void Initialize(const std::string& resourceKey, const engine::SceneObject& origin,
                  const engine::SceneObject& target, engine::Ref<ObjectPool> pool);
  void RunSequence(engine::Callback<> onEnd);

 private:
  void SetBurstMaterial();
  void CacheParticles();
  void Scatter(const engine::Ref<engine::Image>& icon);
  void PutAway();

  std::string _resourceKey;
  engine::Ref<ObjectPool> _pool;
  // Borrowed from the pool by CacheParticles and returned by PutAway.
  std::vector<engine::Ref<engine::Image>> _particlesImage;
  engine::Vec2 _targetPosition;
};

}  // namespace moonmill
