/*
 * Shows a pooled sparkle where the player taps. The handler takes the UI pool once everything is
 * loaded and ignores taps before that; each sparkle then returns itself to the pool after its
 * lifetime.
 */
#include "factory/bottles/BottleTapParticleHandler.h"

#include "core/startup/DependencyManager.h"
#include "factory/bottles/BottleTap.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void BottleTapParticle::Initialize(engine::Ref<ObjectPool> pool, float lifeTime,
                                   engine::Vec2 screenPosition) {
  Object().SetWorldPosition(screenPosition);
  Object().SetScale(engine::Vec3::All(1));
  // The pool is captured by value, so the return does not depend on the handler.
  CallAfter(lifeTime, [this, pool] { pool->PoolObject(Object()); });
}

void BottleTapParticleHandler::OnEnable() {
  BottleTap::OnBottleTapped.Add(this, &BottleTapParticleHandler::BottleTapped);
  DependencyManager::OnEverythingLoaded.Add(this, &BottleTapParticleHandler::TakePool);
}

void BottleTapParticleHandler::OnDisable() {
  BottleTap::OnBottleTapped.RemoveAll(this);
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
}

void BottleTapParticleHandler::TakePool() { _objectPool = UIPoolInstance::Instance->UIPool; }

void BottleTapParticleHandler::BottleTapped(engine::Vec2 position, bool isAutoTap) {
  // Automatic taps carry no real position, so they show nothing.
  if (!_objectPool || isAutoTap) return;
  const auto sparkle = _objectPool->GetObjectForType("pfx_tap_bottle", Object());
  if (!sparkle) return;
  const auto particle = sparkle->Get<BottleTapParticle>();
  if (!particle) {
    // Hands back an object that cannot time its own return, which would otherwise stay out of the
    // pool.
    _objectPool->PoolObject(sparkle);
    return;
  }
  // Placed and scaled before it is made active, so it does not appear at its previous place.
  particle->Initialize(_objectPool, 1, position);
  sparkle->SetActive(true);
}

}  // namespace moonmill
