#pragma once

#include "core/layout/LayoutGroup.h"

namespace moonmill {

// Sets its children side by side along one axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing = 0;
  // Every child takes a share of the space left over.
  bool ChildForceExpandWidth = true;
  bool ChildForceExpandHeight = true;
  // The group sizes the children by what they ask for; otherwise they keep the size they have.
  bool ChildControlWidth = true;
  bool ChildControlHeight = true;

  void Fields(engine::Archive& archive) override;
  void SetLayout(engine::Axis axis) override;
  bool SizesChildren() const override { return ChildControlWidth || ChildControlHeight; }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(engine::Axis mainAxis) : _mainAxis(mainAxis) {}

 private:
  engine::LayoutSizes CalcAlongAxis(engine::Axis axis) const override;
  bool Controls(engine::Axis axis) const;
  engine::LayoutSizes ChildSizes(const engine::SceneObject& child, engine::Axis axis) const;
  void SetChildrenAcrossAxis(engine::Axis axis);
  void SetChildrenAlongAxis(engine::Axis axis);
  void PlaceInCell(engine::SceneObject& child, engine::Axis axis, float start, float cellSize) const;

  engine::Axis _mainAxis;
};

}  // namespace moonmill
