#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// Calls `begin` once when the delay is over, then `show` with the eased progress from 0 to 1.
Tween StartTween(Ref<Owner> target, float seconds, std::function<void()> begin,
                 std::function<void(float)> show);

// Any number, vector or colour that `get` and `set` reach; they are called only while the target lives.
template <class Get, class Set>
Tween TweenTo(Ref<Owner> target, Get get, Set set, std::invoke_result_t<Get> to, float seconds) {
  const auto from = std::make_shared<decltype(to)>();
  return StartTween(
      target, seconds, [from, get] { *from = get(); },
      [from, set, to](float t) { set(t == 1 ? to : static_cast<decltype(to)>(*from + (to - *from) * t)); });
}

//   TweenValue(this, 0.0f, 1.0f, 0.5f, [this](float value) { Bar->SetFill(value); })
template <class T, class Set>
Tween TweenValue(Ref<Owner> owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  return TweenTo(owner, [from] { return from; }, std::move(set), to, seconds);
}

// The target is a `Ref` or a pointer to anything with a `Color` field.
Tween ColorTo(const auto& target, Color color, float seconds) {
  auto* tinted = &*target;
  return TweenTo(
      tinted, [tinted]() -> Color { return tinted->Color; }, [tinted](Color value) { tinted->Color = value; },
      color, seconds);
}

// The target is a `Ref` or a pointer to anything with `Alpha` and `SetAlpha`.
Tween FadeTo(const auto& target, float alpha, float seconds) {
  auto* faded = &*target;
  return TweenTo(
      faded, [faded]() -> float { return faded->Alpha(); }, [faded](float value) { faded->SetAlpha(value); },
      alpha, seconds);
}

// Which of an object's `Position`, `LocalPosition` and `WorldPosition` is meant.
enum class Space { Anchored, Local, World };

Tween MoveTo(Ref<SceneObject> object, Vec3 position, float seconds, Space space = Space::Anchored);
Tween MoveXTo(Ref<SceneObject> object, float x, float seconds, Space space = Space::Anchored);
Tween MoveYTo(Ref<SceneObject> object, float y, float seconds, Space space = Space::Anchored);
Tween MoveBy(Ref<SceneObject> object, Vec3 offset, float seconds);
// Travels at an even pace, in arcs of the given height.
Tween JumpTo(Ref<SceneObject> object, Vec3 position, float height, int jumps, float seconds,
             Space space = Space::Anchored);

Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float seconds);
Tween ScaleTo(Ref<SceneObject> object, float scale, float seconds);
Tween ScaleXTo(Ref<SceneObject> object, float x, float seconds);
Tween ScaleYTo(Ref<SceneObject> object, float y, float seconds);
Tween SizeTo(Ref<SceneObject> object, Vec2 size, float seconds);

// Degrees are taken as they stand, so 720 is two turns.
Tween RotateTo(Ref<SceneObject> object, float degrees, float seconds);
Tween RotateBy(Ref<SceneObject> object, float degrees, float seconds);

// A kick that dies away in `vibrato` swings a second; `elasticity`, 0 to 1, is how far they go the other way.
// The object comes back to rest even when the punch is killed, and a new punch completes a running one.
Tween PunchScale(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, float degrees, float seconds, int vibrato = 10,
                    float elasticity = 1);

}  // namespace engine
