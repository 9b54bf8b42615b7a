/*
 * Places effects at a target and switches their particles by timer. Bursts show at once and later
 * return themselves to the pool they were given, while the current-level marker stays hidden until
 * its delay ends.
 */
#include "progression/mapeffects/MapParticles.h"

#include "shell/audio/AudioAction.h"

namespace moonmill {

void MapParticles::PlaceAt(const engine::SceneObject& target) {
  // A world position fits a local one here because the parent stands at the origin.
  Object().SetLocalPosition(target.WorldPosition());
  Object().SetActive(true);
}

void MapParticles::ShowGroup(bool shown) {
  for (const auto& particles : ParticlesGroup) particles->SetActive(shown);
}

void MapBurstParticles::Run(const engine::SceneObject& target, float disableTime,
                            engine::Ref<ObjectPool> pool) {
  if (const auto sound = Object().Get<AudioAction>()) sound->SendEvent();
  _objectPool = pool;
  PlaceAt(target);
  ShowGroup(true);
  CallAfter(disableTime, &MapBurstParticles::Disable);
}

void MapBurstParticles::Disable() {
  ShowGroup(false);
  _objectPool->PoolObject(Object());
}

void LevelCurrentParticles::Run(const engine::SceneObject& target, float enableTime) {
  ShowGroup(false);
  PlaceAt(target);
  CallAfter(enableTime, &LevelCurrentParticles::Enable);
}

}  // namespace moonmill
