#pragma once

#include <array>

#include "engine/Kernel.h"
#include "engine/ui/Layout.h"

namespace moonmill {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct LayoutPadding {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;

  void Fields(engine::Archive& archive);
  float Leading(engine::Axis axis) const;
  float Total(engine::Axis axis) const;
};

// Arranges its children, but never asks for that itself: changing its settings, children or size moves
// nothing until `Rebuild()`. It also rebuilds once, a frame after it is enabled.
class LayoutGroup : public engine::Component,
                    public engine::ILayoutElement,
                    public engine::ILayoutController {
 public:
  LayoutPadding Padding;
  TextAnchor ChildAlignment = TextAnchor::UpperLeft;

  void Fields(engine::Archive& archive) override;

  // Lays out this rectangle and everything below it at once.
  void Rebuild();
  bool IsRootLayoutGroup() const;

  void CalculateLayoutInput(engine::Axis axis) final;
  // The totals of the last rebuild.
  engine::LayoutSizes Sizes(engine::Axis axis) final { return _totals[static_cast<size_t>(axis)]; }
  bool ArrangesChildren() const final { return true; }

 protected:
  void OnEnable() override { StartRoutine(RebuildNextFrame()); }

  virtual engine::LayoutSizes CalcAlongAxis(engine::Axis axis) const = 0;

  // The children that take part, in sibling order.
  const std::vector<engine::Ref<engine::SceneObject>>& RectChildren() const { return _rectChildren; }
  float OwnSize(engine::Axis axis) const { return Along(Object().LocalRect().Size(), axis); }
  float Alignment(engine::Axis axis) const;
  // Where a block of that size, padding aside, begins.
  float StartOffset(engine::Axis axis, float requiredSize) const;
  // `inset` counts from the group's left or top edge.
  static void PlaceChild(engine::SceneObject& child, engine::Axis axis, float inset, float size);

 private:
  engine::Routine RebuildNextFrame();
  void CollectChildren();

  std::array<engine::LayoutSizes, 2> _totals{{{0, 0, 0}, {0, 0, 0}}};
  std::vector<engine::Ref<engine::SceneObject>> _rectChildren;
};

}  // namespace moonmill
