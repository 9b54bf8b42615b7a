/*
 * Takes pieces that reach the trigger out of play, and keeps the bottle flowing. Each eaten piece
 * adds to Rage, returns to the pool and renews the time that the stuck check compares with. That
 * check starts once everything is loaded, because it reads the main bottle through its singleton.
 */
#include "factory/bottles/GlimmetDestroyer.h"

#include "core/helpers/TimeHelper.h"
#include "core/startup/DependencyManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/bottles/BottleTap.h"
#include "factory/frenzy/Rage.h"
#include "factory/machines/Drop.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void GlimmetDestroyer::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &GlimmetDestroyer::StartStuckCheck);
}

void GlimmetDestroyer::OnDisable() {
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  StopAllRoutines();
}

void GlimmetDestroyer::OnTriggerEnter(engine::Collider& other) {
  const auto drop = other.Object().Get<Drop>();
  // Only a piece whose Eat succeeds is counted and pooled.
  if (!drop || !drop->Eat()) return;
  Rage::Instance->AddGlimmetToRage(1, false);
  GameplayPoolInstance::Instance->GameplayPool->PoolObject(drop->Object(), true);
  _lastTimeEatenGlimmet = TimeHelper::GetTimeInServer();
}

engine::Routine GlimmetDestroyer::CheckIfStuck() {
  while (true) {
    if (BottleManagerSingleton::Instance->bottleManager->CurrentAmountDropsInBottle() >=
        MinAmountGlimmetForAutotap) {
      // Taps go on until a piece is eaten; the number in the bottle is not looked at again in
      // between.
      while (HasWaitedTooLong()) {
        BottleTap::OnBottleTapped.Raise({}, true);
        co_await engine::Seconds(WaitBetweenTaps);
      }
    }
    co_await engine::Seconds(1);
  }
}

bool GlimmetDestroyer::HasWaitedTooLong() const {
  // The stored time starts at 0, so before the first piece the wait is the whole server time.
  return static_cast<double>(TimeHelper::GetTimeInServer() - _lastTimeEatenGlimmet) > TimeWithoutAutotap;
}

}  // namespace moonmill
