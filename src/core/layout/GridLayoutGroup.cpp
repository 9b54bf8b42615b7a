/*
 * Arranges the children in a grid of equal cells. The horizontal pass only fixes anchors and
 * sizes; the vertical pass then places the cells along both axes, so it must come second. A fixed
 * count settles one axis and the number of children the other, while a flexible grid takes as many
 * cells as fit.
 */
#include "core/layout/GridLayoutGroup.h"

namespace moonmill {
namespace {

// Rounds up: 7 cells at 3 per line give 6 / 3 + 1 = 3 lines. Zero is handled apart because -1 / 3
// is 0 and would give one line.
int LinesFor(int cells, int perLine) { return cells == 0 ? 0 : (cells - 1) / perLine + 1; }

}  // namespace

using engine::Axis;

void GridLayoutGroup::Fields(engine::Archive& archive) {
  LayoutGroup::Fields(archive);
  archive("StartCorner", StartCorner);
  archive("StartAxis", StartAxis);
  archive("CellSize", CellSize);
  archive("Spacing", Spacing);
  archive("Constraint", Constraint);
  archive("ConstraintCount", ConstraintCount);
}

int GridLayoutGroup::CellsAlong(Axis axis) const {
  if (Constraint != ConstraintKind::Flexible) {
    // At least one, since `LinesFor` divides by it.
    const int count = std::max(ConstraintCount, 1);
    const bool fixed = (Constraint == ConstraintKind::FixedColumnCount) == (axis == Axis::Horizontal);
    return fixed ? count : LinesFor(ChildCount(), count);
  }
  const float pitch = Along(CellSize + Spacing, axis);
  // Cells without extent fit in unlimited number; `PlaceCells` cuts this down to what the children
  // need.
  if (pitch <= 0) return INT32_MAX;
  // The last cell needs no gap after it, so one spacing is added: 320 of room with cells of 100
  // and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell that
  // just fits.
  const float room = OwnSize(axis) - Padding.Total(axis) + Along(Spacing, axis) + 0.001f;
  return std::max(engine::ToInt32(room / pitch), 1);
}

float GridLayoutGroup::Span(Axis axis, int cells) const {
  return Along(CellSize + Spacing, axis) * static_cast<float>(cells) - Along(Spacing, axis);
}

engine::LayoutSizes GridLayoutGroup::CalcAlongAxis(Axis axis) const {
  int fewest = 1, preferred = 1;
  if (Constraint != ConstraintKind::Flexible) {
    fewest = preferred = CellsAlong(axis);
  } else if (axis == Axis::Horizontal) {
    // Aims at a square: 10 children prefer 4 columns.
    preferred = engine::ToInt32(std::ceil(std::sqrt(ChildCount())));
  } else {
    fewest = preferred = LinesFor(ChildCount(), CellsAlong(Axis::Horizontal));
  }
  return {Padding.Total(axis) + Span(axis, fewest), Padding.Total(axis) + Span(axis, preferred), -1};
}

void GridLayoutGroup::SetLayout(Axis axis) {
  if (axis == Axis::Vertical) {
    if (ChildCount() > 0) PlaceCells();
    return;
  }
  // The places depend on the group's height, which is not known yet.
  for (const auto& child : RectChildren()) {
    child->SetAnchors({{0, 1}, {0, 1}});
    child->SetSize(CellSize);
  }
}

void GridLayoutGroup::PlaceCells() {
  const bool byRows = StartAxis == Axis::Horizontal;
  const int perLine = CellsAlong(StartAxis);
  const int lines = LinesFor(ChildCount(), perLine);
  // Counts only the columns in use, so that 2 children in room for 5 are aligned as a block of 2.
  const int columns = std::min(CellsAlong(Axis::Horizontal), byRows ? ChildCount() : lines);
  const int rows = std::min(CellsAlong(Axis::Vertical), byRows ? lines : ChildCount());
  const float left = StartOffset(Axis::Horizontal, Span(Axis::Horizontal, columns));
  const float top = StartOffset(Axis::Vertical, Span(Axis::Vertical, rows));
  const engine::Vec2 pitch = CellSize + Spacing;

  for (int index = 0; index < ChildCount(); ++index) {
    // With 3 per line, index 5 is column 2, row 1 by rows, and column 1, row 2 by columns.
    int column = byRows ? index % perLine : index / perLine;
    int row = byRows ? index / perLine : index % perLine;
    // Mirrors within the used columns: of 3, the first child takes column 2.
    if (StartCorner == Corner::UpperRight || StartCorner == Corner::LowerRight) column = columns - 1 - column;
    if (StartCorner == Corner::LowerLeft || StartCorner == Corner::LowerRight) row = rows - 1 - row;
    engine::SceneObject& child = *RectChildren()[index];
    PlaceChild(child, Axis::Horizontal, left + pitch.X * static_cast<float>(column), CellSize.X);
    PlaceChild(child, Axis::Vertical, top + pitch.Y * static_cast<float>(row), CellSize.Y);
  }
}

}  // namespace moonmill
