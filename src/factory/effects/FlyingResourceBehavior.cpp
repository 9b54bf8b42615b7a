/*
 * Flies one swarm of resource icons from an origin to a target. Initialize has to run first: it
 * stores the key and the pool, picks the burst material, borrows the icons and turns both
 * positions into local ones. RunSequence then plays the burst and moves the icons' common parent
 * while Scatter moves each icon within it. When EaseDuration has passed, PutAway gives the icons
 * back, and only then does the caller's callback run.
 */
#include "factory/effects/FlyingResourceBehavior.h"

#include "core/helpers/LogHelper.h"
#include "data/sprites/SpriteManager.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "factory/effects/FlyingResourceHandler.h"
#include "factory/effects/MaterialsManager.h"

namespace moonmill {

void FlyingResourceBehavior::Fields(engine::Archive& archive) {
  archive("ParticleAmount", ParticleAmount);
  archive("FlyingParticlesRectTransform", FlyingParticlesRectTransform);
  archive("ParticleSystemRectTransform", ParticleSystemRectTransform);
  archive("BurstParticleSystem", BurstParticleSystem);
  archive("TranslationEase", TranslationEase);
  archive("EaseDuration", EaseDuration);
  archive("DispersionEase", DispersionEase);
  archive("MinDispersionRange", MinDispersionRange);
  archive("MaxDispersionRange", MaxDispersionRange);
  archive("ScaleEase", ScaleEase);
  archive("ScaleMaxValue", ScaleMaxValue);
  archive("StartFadeAt", StartFadeAt);
  archive("FadeFinalValue", FadeFinalValue);
  archive("FadeEase", FadeEase);
}

void FlyingResourceBehavior::Initialize(const std::string& resourceKey, const engine::SceneObject& origin,
                                        const engine::SceneObject& target, engine::Ref<ObjectPool> pool) {
  _resourceKey = resourceKey;
  _pool = pool;
  // The object is reused from a pool, so its placement is reset before ScreenToLocal takes it as
  // the reference below.
  Object().SetLocalPosition({});
  Object().SetScale(engine::Vec3::All(1));
  SetBurstMaterial();
  CacheParticles();

  // World positions are passed as screen points, so origin and target must both lie on a canvas
  // where the two coincide.
  _targetPosition = engine::ScreenToLocal(Object(), target.WorldPosition().XY());
  const engine::Vec2 originPosition = engine::ScreenToLocal(Object(), origin.WorldPosition().XY());
  FlyingParticlesRectTransform->SetPosition(originPosition);
  ParticleSystemRectTransform->SetPosition(originPosition);
}

void FlyingResourceBehavior::SetBurstMaterial() {
  // The key "gold" asks for "pfx_currency_burst_gold_mat". An unknown name costs a warning, and
  // the flight still goes on.
  BurstParticleSystem->Material =
      MaterialsManager::Instance->GetMaterialByName("pfx_currency_burst_" + _resourceKey + "_mat");
  if (!BurstParticleSystem->Material)
    LogHelper::LogWarning("Invalid resource key (" + _resourceKey + ") to run the burst particles");
}

void FlyingResourceBehavior::CacheParticles() {
  if (_resourceKey.empty()) {
    LogHelper::LogWarning("Unable to cache particles. Null or empty resourceKey name");
    return;
  }
  for (int count = 0; count < ParticleAmount; ++count) {
    const auto icon = _pool->GetObjectForType("FlyingResourceSubParticle", FlyingParticlesRectTransform)
                          ->Get<engine::Image>();
    // The 0 before the number is literal text: "gold" and a draw of 3 give
    // "resource_particle_gold_03".
    const std::string spriteName =
        engine::Format("resource_particle_{0}_0{1}", _resourceKey, engine::Chance().Range(1, 5));
    SpriteManager::Instance->GetMappedSprite(spriteName, {icon, [icon](const engine::Sprite& sprite) {
                                                            icon->Sprite = sprite;
                                                            icon->SetNativeSize();
                                                          }});
    // An icon's last flight may have left it faded, shifted and scaled, and Scatter animates from
    // whatever values it finds.
    icon->SetAlpha(1);
    icon->Object().SetPosition({});
    icon->Object().SetScale(engine::Vec3::All(1));
    _particlesImage.push_back(icon);
  }
}

void FlyingResourceBehavior::RunSequence(engine::Callback<> onEnd) {
  BurstParticleSystem->Play();
  FlyingParticlesRectTransform->SetActive(true);
  engine::MoveTo(FlyingParticlesRectTransform, _targetPosition, EaseDuration).With(TranslationEase);
  for (const auto& icon : _particlesImage) Scatter(icon);

  // With an EaseDuration of 1 the label waits 0.9 seconds and counts for 0.4, so it starts just
  // before the swarm lands.
  if (const auto label = FlyingResourceHandler::Instance->CachedAnimatedLabels().GetOr(_resourceKey)) {
    label->UpdateLabelAnimated(0.4f, EaseDuration * 0.9f);
  }
  engine::Sequence(this)
      .Wait(EaseDuration)
      .Call({this, &FlyingResourceBehavior::PutAway})
      .Call(std::move(onEnd));
}

void FlyingResourceBehavior::Scatter(const engine::Ref<engine::Image>& icon) {
  engine::SceneObject& object = icon->Object();
  object.SetActive(true);
  const engine::Vec2 direction = engine::Chance().InsideUnitCircle().Normalized();
  const float distance = engine::Chance().Range(MinDispersionRange, MaxDispersionRange);
  // Two loops of half the duration take the icon out and back, so the swarm is gathered again as
  // its parent arrives.
  engine::MoveTo(object, direction * distance, EaseDuration / 2)
      .With(DispersionEase)
      .Loops(2, engine::Loop::Yoyo);
  engine::ScaleTo(object, ScaleMaxValue, EaseDuration / 2).With(ScaleEase).Loops(2, engine::Loop::Yoyo);
  // Delay and fade add up to EaseDuration: for 2 seconds and a StartFadeAt of 0.75 the icon waits
  // 1.5 and fades for 0.5.
  engine::FadeTo(icon, FadeFinalValue, EaseDuration * (1 - StartFadeAt))
      .With(FadeEase)
      .After(EaseDuration * StartFadeAt);
}

void FlyingResourceBehavior::PutAway() {
  // Emptying the list here keeps an icon from being pooled twice and lets the next Initialize
  // start from none.
  for (const auto& icon : std::exchange(_particlesImage, {})) _pool->PoolObject(icon->Object());
  FlyingParticlesRectTransform->SetActive(false);
}

}  // namespace moonmill
