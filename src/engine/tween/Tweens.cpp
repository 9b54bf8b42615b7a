/*
 * Builds the tweens that move, scale, size, turn and punch scene objects. Each is a new timeline
 * with two functions: one reads the starting value once the delay is over, the other writes the
 * value for a given progress. Both need that start, so they share it through a pointer. Changes to
 * a fixed value mostly go through `TweenTo`, while relative moves, jumps and punches work out
 * their own values from the stored start.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// A vector of an object that tweens can change.
struct VectorProperty {
  Vec3 (SceneObject::*Get)() const;
  void (SceneObject::*Set)(Vec3);
};

constexpr VectorProperty ScaleProperty{&SceneObject::Scale, &SceneObject::SetScale};

VectorProperty PositionIn(Space space) {
  if (space == Space::World) return {&SceneObject::WorldPosition, &SceneObject::SetWorldPosition};
  if (space == Space::Local) return {&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
  return {&SceneObject::Position, &SceneObject::SetPosition};
}

Tween VectorTo(SceneObject& object, VectorProperty property, Vec3 to, float seconds) {
  return TweenTo(
      &object, [&object, property] { return (object.*property.Get)(); },
      [&object, property](Vec3 value) { (object.*property.Set)(value); }, to, seconds);
}

Tween AxisTo(SceneObject& object, VectorProperty property, float Vec3::* axis, float to, float seconds) {
  // Reads the whole vector afresh each time and replaces one axis, so an X and a Y tween can run
  // on one object without undoing each other.
  const auto set = [&object, property, axis](float value) {
    Vec3 whole = (object.*property.Get)();
    whole.*axis = value;
    (object.*property.Set)(whole);
  };
  return TweenTo(
      &object, [&object, property, axis] { return (object.*property.Get)().*axis; }, set, to, seconds);
}

// 0 at both ends; the first swing reaches 1.
float PunchWave(float t, int swings, float elasticity) {
  // Odd swings go the way of the punch and even ones the other way, each weaker than the last.
  // With 5 swings and an elasticity of 0.5 the peaks from 0 to 5 are 0, 1, -0.4, 0.6, -0.2 and 0.
  const auto peak = [&](int swing) {
    if (swing <= 0 || swing >= swings) return 0.0f;
    const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    return swing % 2 == 1 ? strength : -strength * Clamp01(elasticity);
  };
  // The whole part picks two neighbouring peaks and the rest is the way between them. With 5
  // swings, t = 0.3 gives 1.5: half-way from peak 1 to peak 2, which the ease makes 0.75 of the
  // way.
  const float place = t * static_cast<float>(swings);
  const int swing = ToInt32(place);
  return Lerp(peak(swing), peak(swing + 1), Eased(Ease::OutQuad, place - static_cast<float>(swing)));
}

template <class T>
Tween Punch(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T amount,
            float seconds, int vibrato, float elasticity) {
  const auto rest = std::make_shared<T>();
  // With a single swing, swing 1 would already be the end, whose peak is 0, and nothing would
  // move. A vibrato of 10 over 0.5 seconds gives 5 swings.
  const int swings = std::max(2, ToInt32(static_cast<float>(vibrato) * seconds));
  const auto timeline = SystemOf<TweenRunner>().Start(&object, seconds);
  // `PunchWave` eases each swing itself; an ease over the whole would make the swings differ in
  // length.
  timeline->Easing = Ease::Linear;
  // The value's type tells the kinds apart: scale is a vector and rotation a float, so one punch
  // of each can run on an object together.
  timeline->PunchKind = &typeid(T);
  timeline->Begin = [&object, get, rest] {
    // Running punches of this kind are completed before the resting value is read, or a swung-out
    // value would be taken for rest and kept. This punch leaves itself out, since `Begun` turns
    // true only after `Begin` has returned.
    for (const auto& other : SystemOf<TweenRunner>().RunningOn(&object)) {
      if (other->PunchKind == &typeid(T) && other->Begun()) other->Complete();
    }
    *rest = (object.*get)();
  };
  timeline->Show = [=, &object](float t) {
    (object.*set)(*rest + amount * PunchWave(t, swings, elasticity));
  };
  return Tween(timeline);
}

}  // namespace

// Nothing is read or shown yet. The timeline waits for the runner, so the caller can still chain
// settings such as `After`.
Tween StartTween(Ref<Owner> target, float seconds, std::function<void()> begin,
                 std::function<void(float)> show) {
  const auto timeline = SystemOf<TweenRunner>().Start(target, seconds);
  timeline->Begin = std::move(begin);
  timeline->Show = std::move(show);
  return Tween(timeline);
}

Tween MoveTo(Ref<SceneObject> object, Vec3 position, float seconds, Space space) {
  return VectorTo(*object, PositionIn(space), position, seconds);
}

Tween MoveXTo(Ref<SceneObject> object, float x, float seconds, Space space) {
  return AxisTo(*object, PositionIn(space), &Vec3::X, x, seconds);
}

Tween MoveYTo(Ref<SceneObject> object, float y, float seconds, Space space) {
  return AxisTo(*object, PositionIn(space), &Vec3::Y, y, seconds);
}

// The end depends on where the object is when the delay is over: from an X of 5, an offset of 3
// ends at 8.
Tween MoveBy(Ref<SceneObject> object, Vec3 offset, float seconds) {
  const auto from = std::make_shared<Vec3>();
  return StartTween(
      object, seconds, [=] { *from = object->Position(); },
      [=](float t) { object->SetPosition(*from + offset * t); });
}

Tween JumpTo(Ref<SceneObject> object, Vec3 position, float height, int jumps, float seconds, Space space) {
  const VectorProperty property = PositionIn(space);
  const auto from = std::make_shared<Vec3>();
  const auto show = [=](float t) {
    // Progress within the current jump. With 2 jumps, t = 0.25 gives 0.5, and 4 * 0.5 * 0.5 = 1 is
    // the full height. At t = 1 the remainder is 0, so the object lands exactly on `position`.
    // Counts below 1 are taken as one jump.
    const float arc = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.0f);
    (*object.*property.Set)(LerpUnclamped(*from, position, t) + Vec3(0, 4 * height * arc * (1 - arc)));
  };
  // Replaces the default out-quad, which would make each jump slower than the one before.
  return StartTween(object, seconds, [=] { *from = (*object.*property.Get)(); }, show).With(Ease::Linear);
}

Tween ScaleTo(Ref<SceneObject> object, Vec3 scale, float seconds) {
  return VectorTo(*object, ScaleProperty, scale, seconds);
}

Tween ScaleTo(Ref<SceneObject> object, float scale, float seconds) {
  return ScaleTo(object, Vec3::All(scale), seconds);
}

Tween ScaleXTo(Ref<SceneObject> object, float x, float seconds) {
  return AxisTo(*object, ScaleProperty, &Vec3::X, x, seconds);
}

Tween ScaleYTo(Ref<SceneObject> object, float y, float seconds) {
  return AxisTo(*object, ScaleProperty, &Vec3::Y, y, seconds);
}

Tween SizeTo(Ref<SceneObject> object, Vec2 size, float seconds) {
  return TweenTo(
      object, [=] { return object->Size(); }, [=](Vec2 value) { object->SetSize(value); }, size, seconds);
}

// Goes by the plain difference, not the shorter way round: from a rotation of 350, a target of 10
// turns back by 340 degrees.
Tween RotateTo(Ref<SceneObject> object, float degrees, float seconds) {
  return TweenTo(
      object, [=] { return object->Rotation(); }, [=](float value) { object->SetRotation(value); }, degrees,
      seconds);
}

Tween RotateBy(Ref<SceneObject> object, float degrees, float seconds) {
  const auto from = std::make_shared<float>();
  return StartTween(
      object, seconds, [=] { *from = object->Rotation(); },
      [=](float t) { object->SetRotation(*from + degrees * t); });
}

Tween PunchScale(Ref<SceneObject> object, Vec3 amount, float seconds, int vibrato, float elasticity) {
  return Punch(*object, &SceneObject::Scale, &SceneObject::SetScale, amount, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<SceneObject> object, float degrees, float seconds, int vibrato, float elasticity) {
  return Punch(*object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds, vibrato,
               elasticity);
}

}  // namespace engine
