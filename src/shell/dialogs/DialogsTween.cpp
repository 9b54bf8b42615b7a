/*
 * Animates a panel's scale and opacity when it shows and hides, then leaves the rest, and the
 * returned time, to the base panel. The completion events follow the scale tween, not the fade.
 */
#include "shell/dialogs/DialogsTween.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace moonmill {

void DialogsTween::Fields(engine::Archive& archive) {
  PanelGameObject::Fields(archive);
  archive("OnCompleteShowTween", OnCompleteShowTween);
  archive("OnCompleteHideTween", OnCompleteHideTween);
}

float DialogsTween::StartShowing() {
  // Showing starts from a reset scale, whereas hiding starts from whatever scale the panel has.
  Object().SetScale({});
  Fade(1, InDuration, engine::Ease::InQuad);
  Scale(1, InDuration, engine::Ease::OutBack, {this, [this] { OnCompleteShowTween.Raise(); }});
  return PanelGameObject::StartShowing();
}

float DialogsTween::StartHiding() {
  Fade(0, OutDuration, engine::Ease::OutCubic);
  Scale(0, OutDuration, engine::Ease::InBack, {this, [this] { OnCompleteHideTween.Raise(); }});
  return PanelGameObject::StartHiding();
}

void DialogsTween::Fade(float alpha, float seconds, engine::Ease ease) {
  // Stops the previous fade first, so that a hide during a show does not compete with it. Without
  // a CanvasGroup only the scale is animated.
  _fade.Kill();
  if (const auto group = Object().Get<engine::CanvasGroup>())
    _fade = engine::FadeTo(group, alpha, seconds).With(ease);
}

void DialogsTween::Scale(float scale, float seconds, engine::Ease ease, engine::Callback<> onComplete) {
  _scale.Kill();
  _scale = engine::ScaleTo(&Object(), scale, seconds).With(ease).OnComplete(std::move(onComplete));
}

}  // namespace moonmill
