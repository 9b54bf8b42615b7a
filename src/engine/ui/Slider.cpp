/*
 * Keeps a value within its range and shows it by anchoring the fill and the handle at its share of
 * that range.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::Fields(Archive& archive) {
  archive("Fill", Fill);
  archive("Handle", Handle);
  archive("MinFillWidth", MinFillWidth);
  archive("MinValue", MinValue);
  archive("MaxValue", MaxValue);
  archive("Value", _value);
}

void Slider::SetValue(float value) {
  value = std::isnan(value) ? MinValue : Clamp(value, MinValue, MaxValue);
  const bool changed = std::exchange(_value, value) != value;
  // Shown before the event, so listeners find the slider up to date.
  Show();
  if (changed) OnValueChanged.Raise(value);
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (Fill && Fill->Anchors() != Rect{{0, 0}, {share, 1}}) Fill->SetAnchors({{0, 0}, {share, 1}});
  // With a minimum of 20, a share of 0.25 sets 15; empty and full both set 0.
  if (Fill && MinFillWidth > 0) Fill->SetSize({share > 0 ? MinFillWidth * (1 - share) : 0, Fill->Size().Y});
  if (Handle) Handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

}  // namespace engine
