/*
 * Shows a ratio on a slider, either at once or through a tween, and puts text on an optional
 * label. Each update that has a slider first cancels the tween kept from the one before, so only
 * one drives the bar.
 */
#include "core/widgets/ProgressBar.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void ProgressBar::Fields(engine::Archive& archive) {
  archive("BarFill", BarFill);
  archive("Label", Label);
  archive("AnimationSpeed", AnimationSpeed);
}

void ProgressBar::UpdateValues(double current, double total, bool animate, bool independentTimeScale,
                               float delay) {
  if (!BarFill) return;
  // An earlier animation would otherwise end on its stale value after this one is set.
  _fillTween.Kill();
  // The ratio itself is clamped to the slider's range, not scaled to it: with a range of 0 to 1,
  // 30 of 120 gives 0.25 and 150 of 120 gives 1.
  const auto value = static_cast<float>(engine::Clamp(current / total, BarFill->MinValue, BarFill->MaxValue));
  if (!animate) {
    BarFill->SetValue(value);
    return;
  }
  _fillTween = engine::TweenTo(
                   BarFill, [bar = BarFill] { return bar->Value(); },
                   [bar = BarFill](float step) { bar->SetValue(step); }, value, AnimationSpeed)
                   .After(delay)
                   .Unscaled(independentTimeScale);
}

void ProgressBar::SetLabelValue(std::string_view text) {
  if (Label) Label->SetText(text);
}

}  // namespace moonmill
