/*
 * Counts presses on a wall until it breaks, then fades it and drops pieces one by one at random
 * points within its sprite's bounds. Presses count only once the bottle's object has been taken,
 * which happens when everything has loaded.
 */
#include "factory/obstacles/GlimmetWall.h"

#include "core/startup/DependencyManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/machines/DropPool.h"

namespace moonmill {

void GlimmetWall::OnEnable() { DependencyManager::OnEverythingLoaded.Add(this, &GlimmetWall::TakeBottle); }

void GlimmetWall::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void GlimmetWall::TakeBottle() { _parent = BottleManagerSingleton::Instance->bottleManager->Object(); }

void GlimmetWall::OnColliderPress() {
  // A press before the bottle is known or after the break leaves the count alone. With
  // `TapsToBreak` at 3, two presses return here and the third breaks the wall; at 0 or 1, one is
  // enough.
  if (!_parent || _isBroken || ++_currentTaps < TapsToBreak) return;
  _isBroken = true;
  Object().Get<engine::BoxCollider>()->SetEnabled(false);
  Object().Get<engine::SpriteRenderer>()->Color = {0, 0, 0, 0.5f};
  StartRoutine(ReleasePieces());
}

engine::Routine GlimmetWall::ReleasePieces() {
  const engine::Rect bounds = Object().Get<engine::SpriteRenderer>()->Bounds();
  for (int count = 0; count < AmountGlimmetToSpawn; ++count) {
    const auto drop = TakeDropFromPool(GlimmetToSpawn, _parent);
    // Without a drop the whole shower ends, not just this piece.
    if (!drop) co_return;
    drop->Object().SetPosition(
        bounds.At({engine::Chance().Range(0.0f, 1.0f), engine::Chance().Range(0.0f, 1.0f)}));
    drop->ReleaseInBottle();
    co_await engine::Seconds(0.1);
  }
}

}  // namespace moonmill
