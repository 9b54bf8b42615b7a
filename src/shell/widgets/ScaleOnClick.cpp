/*
 * Plays a click as two scalings in sequence, down to the configured size and back to the size the
 * object had.
 */
#include "shell/widgets/ScaleOnClick.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void ScaleOnClick::Fields(engine::Archive& archive) {
  archive("TransformToScale", TransformToScale);
  archive("ScaleTo", ScaleTo);
  archive("ScaleToDuration", ScaleToDuration);
  archive("ScaleToEase", ScaleToEase);
  archive("ScaleBackDuration", ScaleBackDuration);
  archive("ScaleBackoEase", ScaleBackoEase);
  archive("ClickAudio", ClickAudio);
  archive.Action("Click", &ScaleOnClick::Click);
}

void ScaleOnClick::Click() {
  // A second click must wait: the size to return to is read while the sequence is being built, so
  // a click taken halfway would make the squashed size the resting one. Ignored clicks are silent
  // too.
  if (_squash) return;
  if (ClickAudio) ClickAudio->SendEvent();
  _squash =
      engine::Sequence(this)
          .Then(
              engine::ScaleTo(TransformToScale, engine::Vec3(ScaleTo, 0), ScaleToDuration).With(ScaleToEase))
          .Then(engine::ScaleTo(TransformToScale, TransformToScale->Scale(), ScaleBackDuration)
                    .With(ScaleBackoEase));
}

}  // namespace moonmill
