/*
 * Takes effects from the pool by name and starts them at a target. The run methods share `Take`,
 * whose empty result means that nothing is played. Bursts also receive the pool, since they must
 * hand themselves back.
 */
#include "progression/mapeffects/MapParticlesHandler.h"

#include "progression/mapeffects/MapParticles.h"

namespace moonmill {

// The template's body can stay in this file because its callers are here.
template <class Effect>
engine::Ref<Effect> MapParticlesHandler::Take(const std::string& name) {
  if (!_objectPool) return {};
  const auto instance = _objectPool->GetObjectForType(name, Object());
  if (!instance) return {};
  const auto effect = instance->Get<Effect>();
  // An object without the wanted component goes straight back, or it would stay taken with nobody
  // to return it.
  if (!effect) _objectPool->PoolObject(instance);
  return effect;
}

// `target` must not be empty, here and in the other run methods: it is dereferenced once an effect
// is found.
void MapParticlesHandler::RunLevelClearedParticles(engine::Ref<engine::SceneObject> target,
                                                   float disableTime) {
  if (const auto effect = Take<LevelClearedParticles>("LevelClearedParticles"))
    effect->Run(*target, disableTime, _objectPool);
}

void MapParticlesHandler::RunMapFireworkParticles(engine::Ref<engine::SceneObject> target,
                                                  float disableTime) {
  if (const auto effect = Take<MapFireworkParticle>("MapFireworkParticle"))
    effect->Run(*target, disableTime, _objectPool);
}

void MapParticlesHandler::RunLevelUnlockParticle(engine::Ref<engine::SceneObject> target, float disableTime) {
  if (const auto effect = Take<LevelUnlockParticles>("LevelUnlockParticles"))
    effect->Run(*target, disableTime, _objectPool);
}

void MapParticlesHandler::RunCurrentLevelParticle(engine::Ref<engine::SceneObject> target, float startDelay) {
  // The pool's name and the component's type are separate keys, and here their words differ in
  // order.
  if (const auto effect = Take<LevelCurrentParticles>("CurrentLevelParticles"))
    effect->Run(*target, startDelay);
}

}  // namespace moonmill
