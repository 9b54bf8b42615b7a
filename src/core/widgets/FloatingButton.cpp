/*
 * Keeps an object bobbing with an endless tween and answers taps with a sound, a squash and a hook
 * for subclasses. `TryClick` decides first whether the tap is accepted, and that choice picks the
 * sound and the hook. The two tween handles also serve as guards against starting either movement
 * twice.
 */
#include "core/widgets/FloatingButton.h"

#include "engine/tween/Tweens.h"
#include "shell/audio/AudioAction.h"

namespace moonmill {

void FloatingButton::Fields(engine::Archive& archive) {
  archive("PushAudio", PushAudio);
  archive("FullAudio", FullAudio);
  archive("CollectParent", CollectParent);
  archive("MoveAmount", MoveAmount);
  archive("MoveDuration", MoveDuration);
  archive("ScaleTo", ScaleTo);
  archive("ScaleToDuration", ScaleToDuration);
  archive("ScaleToEase", ScaleToEase);
  archive("ScaleBackDuration", ScaleBackDuration);
  archive("ScaleBackEase", ScaleBackEase);
  archive.Action("TryClick", &FloatingButton::TryClick);
}

void FloatingButton::Initialize() {
  if (!CollectParent || _idleTween) return;
  // From a local Y of 100 and a `MoveAmount` of 20 it moves to 120 and back, with `MoveDuration`
  // for each way.
  const float top = CollectParent->LocalPosition().Y + static_cast<float>(MoveAmount);
  _idleTween = engine::MoveYTo(CollectParent, top, MoveDuration, engine::Space::Local)
                   .With(engine::Ease::InOutSine)
                   .Loops(engine::Tween::Forever, engine::Loop::Yoyo);
}

void FloatingButton::TryClick(bool forceClick) {
  const bool accepted = CanClick() || forceClick;
  PlayAudio(accepted);
  if (!accepted) {
    ClickedFail();
    return;
  }
  if (_squash) return;
  // The scale to return to is read while the sequence is built, before the squash has changed it.
  // The guard above keeps a half-squashed scale from being taken for the normal one.
  _squash =
      engine::Sequence(this)
          .Then(engine::ScaleTo(CollectParent, ScaleTo, ScaleToDuration).With(ScaleToEase))
          .Then(
              engine::ScaleTo(CollectParent, CollectParent->Scale(), ScaleBackDuration).With(ScaleBackEase));
  // Called as the squash starts, not when it ends.
  Clicked();
}

void FloatingButton::PlayAudio(bool hasRoom) {
  // With only one of the two sounds set, neither plays.
  if (PushAudio && FullAudio) (hasRoom ? PushAudio : FullAudio)->SendEvent();
}

}  // namespace moonmill
