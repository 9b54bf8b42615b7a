/*
 * Measures and places children in a row or column. CalcAlongAxis adds up what ChildSizes reports
 * on the main axis and takes the largest on the other, and the base class stores the result.
 * SetChildrenAlongAxis reads those totals back through Sizes, so the main axis has to be measured
 * before it is set. Both placing paths end in PlaceInCell.
 */
#include "core/layout/HorizontalOrVerticalLayoutGroup.h"

namespace moonmill {

using engine::Axis;
using engine::LayoutSizes;

void HorizontalOrVerticalLayoutGroup::Fields(engine::Archive& archive) {
  LayoutGroup::Fields(archive);
  archive("Spacing", Spacing);
  archive("ChildForceExpandWidth", ChildForceExpandWidth);
  archive("ChildForceExpandHeight", ChildForceExpandHeight);
  archive("ChildControlWidth", ChildControlWidth);
  archive("ChildControlHeight", ChildControlHeight);
}

bool HorizontalOrVerticalLayoutGroup::Controls(Axis axis) const {
  return axis == Axis::Horizontal ? ChildControlWidth : ChildControlHeight;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const engine::SceneObject& child, Axis axis) const {
  const float own = Along(child.Size(), axis);
  LayoutSizes sizes = Controls(axis) ? MeasureLayout(child, axis) : LayoutSizes{own, own, 0};
  // This also holds for a child whose size the group does not control: its cell widens, but the
  // child keeps its size and is aligned inside.
  if (axis == Axis::Horizontal ? ChildForceExpandWidth : ChildForceExpandHeight) {
    sizes.Flexible = std::max(sizes.Flexible, 1.0f);
  }
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis) const {
  const float padding = Padding.Total(axis);
  LayoutSizes total{padding, padding, 0};
  float gap = 0;
  for (const auto& child : RectChildren()) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    if (axis == _mainAxis) {
      total.Min += gap + sizes.Min;
      total.Preferred += gap + sizes.Preferred;
      total.Flexible += sizes.Flexible;
      gap = Spacing;
    } else {
      total.Min = std::max(total.Min, sizes.Min + padding);
      total.Preferred = std::max(total.Preferred, sizes.Preferred + padding);
      total.Flexible = std::max(total.Flexible, sizes.Flexible);
    }
  }
  total.Preferred = std::max(total.Min, total.Preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
  if (axis == _mainAxis) {
    SetChildrenAlongAxis(axis);
  } else {
    SetChildrenAcrossAxis(axis);
  }
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAcrossAxis(Axis axis) {
  const float size = OwnSize(axis);
  for (const auto& child : RectChildren()) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    // A flexible child fills the padded space, another stops at its preferred size. With size 100,
    // padding 20, minimum 10 and preferred 50, that is 80 or 50.
    const float required =
        engine::Clamp(size - Padding.Total(axis), sizes.Min, sizes.Flexible > 0 ? size : sizes.Preferred);
    PlaceInCell(*child, axis, StartOffset(axis, required), required);
  }
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis) {
  const float size = OwnSize(axis);
  const LayoutSizes total = Sizes(axis);
  const float spare = std::max(size - total.Preferred, 0.0f);
  // Short of the preferred total, children grow by one common fraction: totals of 100 and 200 in a
  // size of 150 give 0.5.
  const float towardsPreferred = engine::InverseLerp(total.Min, total.Preferred, size);
  const float perShare = total.Flexible > 0 ? spare / total.Flexible : 0;

  float start = Padding.Leading(axis);
  // StartOffset counts the padding itself, so it comes off here. Size 300, padding 10 on each
  // side, preferred 220, centred: 10 + (300 - 200 - 20) * 0.5 = 50.
  if (total.Flexible == 0 && spare > 0) start = StartOffset(axis, total.Preferred - Padding.Total(axis));
  for (const auto& child : RectChildren()) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float cellSize =
        engine::Lerp(sizes.Min, sizes.Preferred, towardsPreferred) + sizes.Flexible * perShare;
    PlaceInCell(*child, axis, start, cellSize);
    start += cellSize + Spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::PlaceInCell(engine::SceneObject& child, Axis axis, float start,
                                                  float cellSize) const {
  // A child of 60 centred in a cell of 100 starts 20 into it.
  const float size = Controls(axis) ? cellSize : Along(child.Size(), axis);
  PlaceChild(child, axis, start + (cellSize - size) * Alignment(axis), size);
}

}  // namespace moonmill
