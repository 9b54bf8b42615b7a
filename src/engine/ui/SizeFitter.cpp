/*
 * Measures what the object asks for on the given axis and resizes that axis alone, so a width that
 * is already set survives the pass for heights.
 */
#include "engine/ui/SizeFitter.h"

namespace engine {

void SizeFitter::Fields(Archive& archive) {
  archive("HorizontalFit", HorizontalFit);
  archive("VerticalFit", VerticalFit);
}

void SizeFitter::SetLayout(Axis axis) {
  const FitMode fit = axis == Axis::Horizontal ? HorizontalFit : VerticalFit;
  if (fit == FitMode::Unconstrained) return;
  const LayoutSizes sizes = MeasureLayout(Object(), axis);
  const float size = fit == FitMode::MinSize ? sizes.Min : sizes.Preferred;
  Object().SetRectSize(WithAlong(Object().LocalRect().Size(), axis, size));
}

}  // namespace engine
