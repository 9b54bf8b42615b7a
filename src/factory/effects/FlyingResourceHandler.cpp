/*
 * Starts the flights and takes the swarm objects back afterwards. OnCreate indexes the listed
 * targets by key; Run borrows a swarm, looks up its target and hands both to
 * FlyingResourceBehavior. The callback at the end of the flight switches the top HUD's automatic
 * updates on and starts ReturnLater, which pools the swarm.
 */
#include "factory/effects/FlyingResourceHandler.h"

#include "core/helpers/LogHelper.h"
#include "factory/effects/FlyingResourceBehavior.h"
#include "shell/hud/TopHud.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void FlyingResourceHandler::OnCreate() {
  Singleton::OnCreate();
  if (!Targets) {
    LogHelper::LogWarning("Unable to cache targets. Null Targets models in the inspector");
    return;
  }
  // Filled only when there is a list, so the lookup can tell a missing list from an unknown key.
  _cachedTargetByName.emplace();
  for (const FlyingResourceParticleTargetModel& target : *Targets) {
    // The first transform under a key stays, and a later one only logs an error. A target without
    // a label is still usable, as RunSequence skips the counting when it finds none.
    if (!_cachedTargetByName->TryAdd(target.Key, target.Transform))
      LogHelper::LogError("Two targets have the key '" + target.Key + "'");
    if (target.Label) _cachedAnimatedLabels.TryAdd(target.Key, target.Label->Get<ILabelAnimated>());
  }
}

engine::Ref<engine::SceneObject> FlyingResourceHandler::TryGetTargetRectTransform(
    const std::string& resourceKey) const {
  if (!_cachedTargetByName) {
    LogHelper::LogWarning("Unable to get target transform. Null cached transforms collection");
  } else if (resourceKey.empty()) {
    LogHelper::LogWarning("Unable to get target transform. Null or empty resource key parameter");
  } else if (const auto* target = _cachedTargetByName->Find(resourceKey)) {
    return *target;
  } else {
    LogHelper::LogWarning("Unable to get target transform. Rect transform for '" + resourceKey +
                          "' resource key not found");
  }
  return {};
}

bool FlyingResourceHandler::Run(const std::string& resourceKey,
                                engine::Ref<engine::SceneObject> originPosition) {
  if (resourceKey.empty()) {
    LogHelper::LogWarning(
        "Unable to run the flying resource particle sequence. Null or empty resource sprite key");
    return false;
  }
  const auto pool = UIPoolInstance::Instance->UIPool;
  const auto swarm = pool->GetObjectForType("FlyingResourceBehavior", Object());
  if (!swarm) return false;
  swarm->SetActive(true);

  const auto behavior = swarm->Get<FlyingResourceBehavior>();
  // A swarm without the behavior gets no target either, so both failures leave through the branch
  // that returns the swarm to the pool.
  const auto target = behavior ? TryGetTargetRectTransform(resourceKey) : nullptr;
  if (!target) {
    if (behavior)
      LogHelper::LogWarning("Unable to run flying resource animation. Fail trying to get target transform");
    pool->PoolObject(swarm);
    return false;
  }
  behavior->Initialize(resourceKey, *originPosition, *target, pool);
  behavior->RunSequence({this, [this, swarm] {
                           TopHud::Instance->EnableAllAutoUpdate();
                           StartRoutine(ReturnLater(swarm));
                         }});
  return true;
}

// The reference is taken by value because the coroutine needs it after the wait, when the caller's
// own is gone.
engine::Routine FlyingResourceHandler::ReturnLater(engine::Ref<engine::SceneObject> swarm) {
  // Lets the burst die away.
  co_await engine::Seconds(2);
  UIPoolInstance::Instance->UIPool->PoolObject(swarm);
}

}  // namespace moonmill
