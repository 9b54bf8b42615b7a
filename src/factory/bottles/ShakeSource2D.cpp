/*
 * Moves the listed objects around their starting places. StartShake runs two routines that raise
 * and lower _speed, and each fixed step places the objects and then advances both offsets by that
 * speed. At speed 0 the offsets simply hold.
 */
#include "factory/bottles/ShakeSource2D.h"

#include "engine/math/Random.h"
#include "factory/level/LevelCreator.h"

namespace moonmill {

void ShakeSource2D::OnEnable() { LevelCreator::OnLevelCreated.Add(this, &ShakeSource2D::LevelCreated); }

void ShakeSource2D::OnDisable() { LevelCreator::OnLevelCreated.RemoveAll(this); }

void ShakeSource2D::LevelCreated() {
  for (ShakeObject& shaken : shakedObjects) {
    if (shaken.shakedObjects) {
      shaken.startObjectsPos = shaken.shakedObjects->Position().XY();
    } else if (shaken.shakedRigidbody) {
      shaken.startObjectsPos = shaken.shakedRigidbody->Object().Position().XY();
    }
  }
  _levelCreated = true;
}

void ShakeSource2D::OnFixedUpdate() {
  // Until the level is created the starting places are unset, and objects would be pulled to the
  // origin.
  if (!_levelCreated) return;
  for (const ShakeObject& shaken : shakedObjects) {
    const engine::Vec2 place = shaken.startObjectsPos + engine::Vec2{_x.Offset, _y.Offset};
    if (shaken.shakedRigidbody) {
      // The place is local to the parent, while the body is moved in world space.
      shaken.shakedRigidbody->MovePosition(shaken.shakedRigidbody->Object().Parent()->ToWorld().Point(place));
    } else if (shaken.shakedObjects) {
      shaken.shakedObjects->SetPosition(place);
    }
  }
  _x.Advance(_speed.X * engine::Time::Delta(), _shakeRange.X);
  _y.Advance(_speed.Y * engine::Time::Delta(), _shakeRange.Y);
}

void ShakeSource2D::Axis::Advance(float step, float range) {
  // Moves until the target is reached or passed, then turns and draws one on the other side of 0.
  // From rest, the first call only picks an upward target.
  if (Up ? Offset < Target : Offset > Target) {
    Offset += Up ? step : -step;
    return;
  }
  Target = Up ? engine::Chance().Range(-range, 0.0f) : engine::Chance().Range(0.0f, range);
  Up = !Up;
}

void ShakeSource2D::StartShake(engine::Vec2 range, engine::Vec2 shakeSpeed, float speedIn, float delayOut,
                               float speedOut) {
  // Marks the shake as running and leaves if it already was, so two pairs of ramps never compete
  // for _speed.
  if (std::exchange(_isShaked, true)) return;
  _shakeRange = range;
  StartRoutine(RampIn(shakeSpeed, speedIn));
  StartRoutine(RampOut(delayOut, speedOut));
}

engine::Routine ShakeSource2D::RampIn(engine::Vec2 shakeSpeed, float speedIn) {
  float progress = 0;
  while (engine::Distance(_speed, shakeSpeed) >= 1e-5f) {
    progress += engine::Time::SmoothDelta() * speedIn;
    // Blends from the speed already reached, not from the first one. With BottleTap's speedIn of
    // 100 and steps of 0.02 s, progress is 2 at once and the ramp ends.
    _speed = engine::Lerp(_speed, shakeSpeed, progress);
    if (progress > 1) break;
    co_await engine::Seconds(engine::Time::SmoothDelta());
  }
}

engine::Routine ShakeSource2D::RampOut(float delayOut, float speedOut) {
  while (delayOut > 0) {
    delayOut -= engine::Time::SmoothDelta();
    co_await engine::Seconds(engine::Time::SmoothDelta());
  }
  float progress = 0;
  while (_speed.Length() >= 1e-5f) {
    progress += engine::Time::SmoothDelta() * speedOut;
    // Falls faster than a straight line: with progress 0.2, 0.4 and 0.6, a speed of 2 goes to 1.6,
    // 0.96 and 0.384.
    _speed = engine::Lerp(_speed, engine::Vec2(), progress);
    if (progress > 1) break;
    co_await engine::Seconds(engine::Time::SmoothDelta());
  }
  // Only now can StartShake begin another shake.
  _isShaked = false;
}

}  // namespace moonmill
