/*
 * Follows one off-screen pointer through the running game: it is fetched from the manager, bound
 * to a target, and read again each time the target or the game state changes. The test is a single
 * sequence, so every check builds on the state left by the one before. Frames must run after each
 * move before the pointer shows its effect.
 */
#include "engine/render/Camera.h"
#include "shell/ShellTest.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/pointers/PointerIndicatorsManager.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {
namespace {

using PointersTest = ShellTest;

TEST_F(PointersTest, PointsFromTheEdgeAtATargetOutOfSightAndOnlyOnTheFloor) {
  ExpectWarning("'PointerIndicator' Pointer type not found");
  Boot();
  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  const auto manager = PointerIndicatorsManager::Instance;
  EXPECT_FALSE(manager->AddPointer<PointerIndicator>());
  EXPECT_EQ(Game.Log.Count("'PointerIndicator' Pointer type not found"), 1);

  // AddPointer had nothing to hand out before this template entered the UI pool, hence the one
  // warning above.
  const auto original = engine::SceneObject::Create("PointerIndicator");
  const auto look = original->Add<PointerIndicator>();
  look->Content = look->RotatableContent = engine::SceneObject::Create("Content", original);
  UIPoolInstance::Instance->UIPool->AddObjectToPool(original);
  const auto pointer = manager->AddPointer<PointerIndicator>();
  const auto target = engine::SceneObject::Create("Target");
  pointer->Initialize(target);
  const auto aimAt = [&](engine::Vec2 pixel) {
    target->SetWorldPosition({engine::Camera::Main()->ScreenToPlane(pixel, 0), 0});
    Game.RunFrames();
  };

  aimAt({270, 480});
  EXPECT_FALSE(pointer->IsActive());
  const engine::Vec2 corner{static_cast<float>(manager->SidesOffset),
                            manager->BottomOffset->WorldPosition().Y};
  // 300 left of and 300 below the corner lies on the diagonal, so the arrow turns to 180 + 45 =
  // 225 degrees while the pointer itself stays at the corner.
  aimAt(corner - engine::Vec2{300, 300});
  EXPECT_TRUE(pointer->IsActive());
  EXPECT_NEAR(pointer->Object().WorldPosition().X, corner.X, 0.1);
  EXPECT_NEAR(pointer->Object().WorldPosition().Y, corner.Y, 0.1);
  EXPECT_NEAR(pointer->RotatableContent->Rotation(), 225, 1);

  // The target has not moved, so the change of state alone must hide the pointer.
  GameStateManager::Instance->ChangeGameState(GameState::SHOP);
  Game.RunFrames();
  EXPECT_FALSE(pointer->IsActive());
  pointer->DisposePointer();
  EXPECT_FALSE(pointer->Object().ActiveSelf());
}

}  // namespace
}  // namespace moonmill
