/*
 * Fades an overlay and scales the spinner's parts in or out, both through Animate, which replaces
 * the tweens of the previous call.
 */
#include "shop/screen/ShopSpinner.h"

namespace moonmill {

void ShopSpinner::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive("Spinner", Spinner);
  archive("Overlay", Overlay);
}

void ShopSpinner::ShowSpinner() {
  Content->SetActive(true);
  Animate(1, 0.2f, engine::Ease::OutBack, 0.15f, {});
}

void ShopSpinner::HideSpinner() {
  // Content goes off when the 0.1-second fade ends, which cuts the 0.15-second scaling short.
  Animate(0, 0.15f, engine::Ease::InQuad, 0.1f, {this, [this] { Content->SetActive(false); }});
}

void ShopSpinner::Animate(float to, float scaleSeconds, engine::Ease ease, float fadeSeconds,
                          engine::Callback<> onFaded) {
  // Without this, a hide still fading could switch Content off after a new ShowSpinner had turned
  // it on.
  for (engine::Tween& running : std::exchange(_tweens, {})) running.Kill();
  for (const auto& part : Spinner) _tweens.push_back(engine::ScaleTo(part, to, scaleSeconds).With(ease));
  _tweens.push_back(engine::FadeTo(Overlay, to, fadeSeconds).OnComplete(std::move(onFaded)));
}

}  // namespace moonmill
