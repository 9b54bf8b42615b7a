/*
 * Puts keyed values on scene objects and takes them off again. A track's `Begin` notes the rest
 * state, `Show` writes the curve's value, and `Undo` goes back. `Begin` takes whatever it finds as
 * rest, so a track already showing needs `Undo` first, or the animated pose would become its rest.
 */
#include "engine/tween/AnimationClip.h"

#include "engine/render/Drawable.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// An object fades through its canvas group, or else through its drawable.
void WithAlphaOf(const SceneObject& object, const auto& use) {
  if (const auto group = object.Get<CanvasGroup>()) {
    use(*group);
  } else if (const auto drawable = object.Get<Drawable>()) {
    use(*drawable);
  }
}

}  // namespace

void AnimationTrack::Fields(Archive& archive) {
  archive("Target", Target);
  archive("Property", Property);
  archive("Keys", Keys);
}

void AnimationTrack::Begin(SceneObject& animated) {
  if (!Target) Target = animated;
  _restScale = Target->Scale();
  // The added properties rest at zero, so `Undo` writes 0 and takes back just the offset they have
  // added.
  _restValue = 0;
  if (Property == AnimatedProperty::Active) _restValue = Target->ActiveSelf() ? 1 : 0;
  if (Property == AnimatedProperty::Alpha)
    WithAlphaOf(*Target, [&](auto& faded) { _restValue = faded.Alpha(); });
}

void AnimationTrack::Undo() {
  // Scale is kept as a whole vector, since one number can't hold unequal axes.
  const bool scales = Property == AnimatedProperty::Scale || Property == AnimatedProperty::ScaleX ||
                      Property == AnimatedProperty::ScaleY;
  if (!scales) {
    Write(_restValue);
  } else if (Target) {
    Target->SetScale(_restScale);
  }
}

void AnimationTrack::Write(float value) {
  if (!Target) return;
  SceneObject& object = *Target;
  // Values of 3 and then 5 move the object by 3 and then 2, which keeps movement from elsewhere.
  const float change = value - std::exchange(_offset, value);
  const bool adds = Property == AnimatedProperty::X || Property == AnimatedProperty::Y ||
                    Property == AnimatedProperty::Rotation;
  // Adding nothing leaves the object as it stands.
  if (adds && change == 0) return;
  // Axes that the track doesn't drive are written back as they are.
  const Vec3 scale = object.Scale();
  switch (Property) {
    case AnimatedProperty::X:
      return object.SetPosition(object.Position() + Vec3(change, 0));
    case AnimatedProperty::Y:
      return object.SetPosition(object.Position() + Vec3(0, change));
    case AnimatedProperty::Rotation:
      return object.SetRotation(object.Rotation() + change);
    case AnimatedProperty::Scale:
      return object.SetScale({value, value, scale.Z});
    case AnimatedProperty::ScaleX:
      return object.SetScale({value, scale.Y, scale.Z});
    case AnimatedProperty::ScaleY:
      return object.SetScale({scale.X, value, scale.Z});
    case AnimatedProperty::Active:
      // A curve from 0 to 1 switches the object on once past the middle; exactly 0.5 is still off.
      return object.SetActive(value > 0.5f);
    case AnimatedProperty::Alpha:
      return WithAlphaOf(object, [value](auto& faded) { faded.SetAlpha(value); });
  }
}

void AnimationEvent::Fields(Archive& archive) {
  archive("Time", Time);
  archive("Do", Do);
}

void AnimationClip::Fields(Archive& archive) {
  archive("Tracks", Tracks);
  archive("Events", Events);
  archive("Loop", Loop);
  archive("Next", Next);
}

// An event after the last key lengthens the clip, so that playback still reaches it.
float AnimationClip::Length() const {
  float length = 0;
  for (const AnimationTrack& track : Tracks) length = std::max(length, track.Keys.EndTime());
  for (const AnimationEvent& event : Events) length = std::max(length, event.Time);
  return length;
}

}  // namespace engine
