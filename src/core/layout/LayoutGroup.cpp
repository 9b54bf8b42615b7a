/*
 * Holds what layout groups share: choosing the children that take part, storing measured totals,
 * and turning insets into positions. A rebuild goes through LayoutRebuilder, and
 * CalculateLayoutInput then fills the child list and totals that the derived groups read when they
 * place children.
 */
#include "core/layout/LayoutGroup.h"

#include "core/layout/LayoutRebuilder.h"
#include "engine/ui/LayoutElement.h"

namespace moonmill {

using engine::Axis;

void LayoutPadding::Fields(engine::Archive& archive) {
  archive("Left", Left);
  archive("Right", Right);
  archive("Top", Top);
  archive("Bottom", Bottom);
}

float LayoutPadding::Leading(Axis axis) const {
  return static_cast<float>(axis == Axis::Horizontal ? Left : Top);
}

float LayoutPadding::Total(Axis axis) const {
  return static_cast<float>(axis == Axis::Horizontal ? Left + Right : Top + Bottom);
}

void LayoutGroup::Fields(engine::Archive& archive) {
  archive("Padding", Padding);
  archive("ChildAlignment", ChildAlignment);
  archive.Action("Rebuild", &LayoutGroup::Rebuild);
}

void LayoutGroup::Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(Object()); }

bool LayoutGroup::IsRootLayoutGroup() const {
  return !Object().Parent() || !Object().Parent()->Get<LayoutGroup>();
}

engine::Routine LayoutGroup::RebuildNextFrame() {
  co_await engine::NextFrame();
  Rebuild();
}

void LayoutGroup::CalculateLayoutInput(Axis axis) {
  // Children are collected on the horizontal pass only, so it must run before the vertical one,
  // which reuses the list.
  if (axis == Axis::Horizontal) CollectChildren();
  _totals[static_cast<size_t>(axis)] = CalcAlongAxis(axis);
}

void LayoutGroup::CollectChildren() {
  _rectChildren.clear();
  for (int index = 0; index < Object().ChildCount(); ++index) {
    engine::SceneObject& child = Object().Child(index);
    const auto element = child.Get<engine::LayoutElement>();
    if (child.ActiveInHierarchy() && !(element && element->IgnoreLayout)) _rectChildren.emplace_back(child);
  }
}

float LayoutGroup::Alignment(Axis axis) const {
  // Relies on TextAnchor running row by row, three to a row. MiddleRight is 5: 5 % 3 = 2 gives 1
  // across, 5 / 3 = 1 gives 0.5 down.
  const int anchor = static_cast<int>(ChildAlignment);
  const int step = axis == Axis::Horizontal ? anchor % 3 : anchor / 3;
  return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSize) const {
  return Padding.Leading(axis) + (OwnSize(axis) - requiredSize - Padding.Total(axis)) * Alignment(axis);
}

void LayoutGroup::PlaceChild(engine::SceneObject& child, Axis axis, float inset, float size) {
  const float pivot = Along(child.Pivot(), axis);
  // Positions are relative to the parent's top left corner with Y pointing up, hence the minus
  // signs. Inset 10, size 40 and pivot 0.5 give 30 across or -30 down.
  const float position = axis == Axis::Horizontal ? inset + size * pivot : -inset - size * (1 - pivot);
  child.SetAnchors({{0, 1}, {0, 1}});
  child.SetSize(WithAlong(child.Size(), axis, size));
  child.SetPosition({WithAlong(child.Position().XY(), axis, position), child.Position().Z});
}

}  // namespace moonmill
