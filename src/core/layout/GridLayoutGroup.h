#pragma once

#include "core/layout/LayoutGroup.h"

namespace moonmill {

// Sets its children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class ConstraintKind { Flexible, FixedColumnCount, FixedRowCount };

  Corner StartCorner = Corner::UpperLeft;
  engine::Axis StartAxis = engine::Axis::Horizontal;
  engine::Vec2 CellSize{100, 100};
  engine::Vec2 Spacing;
  ConstraintKind Constraint = ConstraintKind::Flexible;
  // Less than 1 counts as 1.
  int ConstraintCount = 2;

  void Fields(engine::Archive& archive) override;
  void SetLayout(engine::Axis axis) override;

 private:
  engine::LayoutSizes CalcAlongAxis(engine::Axis axis) const override;
  int ChildCount() const { return static_cast<int>(RectChildren().size()); }
  // How many cells the constraint, or else the group's size, allows on that axis.
  int CellsAlong(engine::Axis axis) const;
  float Span(engine::Axis axis, int cells) const;
  void PlaceCells();
};

}  // namespace moonmill
