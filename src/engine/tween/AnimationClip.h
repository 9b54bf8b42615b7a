#pragma once

#include "engine/scene/Actions.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace engine {

// `X`, `Y` and `Rotation` are added to where the object stands; the others replace what it has.
enum class AnimatedProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active };

// One keyed property of one object.
class AnimationTrack {
 public:
  // The animator's own object unless given.
  Ref<SceneObject> Target;
  AnimatedProperty Property = AnimatedProperty::Scale;
  Curve Keys;

  void Fields(Archive& archive);

  void Begin(SceneObject& animated);
  void Show(float time) { Write(Keys.Evaluate(time)); }
  // Puts back what `Begin` found.
  void Undo();

 private:
  void Write(float value);

  float _offset = 0;
  Vec3 _restScale;
  float _restValue = 0;
};

struct AnimationEvent {
  float Time = 0;
  Actions Do;

  void Fields(Archive& archive);
};

struct AnimationClip {
  std::vector<AnimationTrack> Tracks;
  std::vector<AnimationEvent> Events;
  bool Loop = false;
  // The clip that follows. With none, the last pose stays.
  std::string Next;

  void Fields(Archive& archive);
  // Up to the last key or event.
  float Length() const;
};

}  // namespace engine
