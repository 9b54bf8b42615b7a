#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PartGrid.h"

namespace engine {

// The parts of the window that a frame paints again, and what of each command reaches them, so that all of
// them are painted in one pass: each call once, with its triangles cut to the parts, under a scissor around
// them all. The parts do not overlap, so that nothing is blended twice.
class PaintedParts {
 public:
  // `areas` are in the window's pixels; the list's screen is stretched over `viewport`.
  void Find(const DrawList& list, const PixelRect& viewport, std::span<const PixelRect> areas);
  // Appends a quad for each part, in the list's pixels, of the colour given and shaded solid, and gives the
  // command that draws them.
  DrawCommand AddQuads(Color color, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;
  // The box around all the parts.
  const PixelRect& Box() const { return _box; }
  // The run of a command's triangles from the first that reaches a part to the last, or none when none does.
  // What clears the stencil is kept, since it clears it for what comes after. `index` is the command's place
  // in the list given to `Find`, which must still hold what it held then.
  std::optional<DrawCommand> Reaching(const DrawCommand& command, size_t index);
  // The call with its triangles cut to the parts, appended to `vertices` and `indices`, which it reads: so it
  // paints nothing outside them and is made once under the box around them all. A triangle, or a quad of
  // two, that lies within the parts is kept as it is; one that crosses parts is cut into a piece for each (a
  // quad as one polygon), with its corners' attributes interpolated. The call has no triangles when none
  // reaches a part.
  DrawCommand Clip(const DrawCommand& call, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

 private:
  // The parts that may reach a rectangle of the list's pixels: all that do, and some near them.
  std::span<const uint32_t> Near(const Rect& bounds);
  bool Reaches(const PixelRect& rect);
  // The pixels whose centres lie within a shape's bounds, which are all that it can draw.
  PixelRect Drawn(const Rect& bounds) const;
  // Whether the parts `near` hold all of `pixels`.
  bool InParts(const PixelRect& pixels, std::span<const uint32_t> near);

  Vec2 _screenSize;
  PixelRect _viewport;
  // The window's pixels in one of the list's, across and up.
  float _across = 1;
  float _up = 1;
  std::vector<PixelRect> _areas;
  // The same, in the list's pixels.
  std::vector<Rect> _onScreen;
  PartGrid _grid;
  // The last part found to hold a whole shape.
  size_t _lastHolding = 0;
  PixelRect _box;
  // What the list given to `Find` holds.
  std::span<const Vertex> _listVertices;
  std::span<const uint32_t> _listIndices;
  std::span<const DrawCommand> _listCommands;
  // Pieces of the areas given, while they are cut apart.
  std::vector<PixelRect> _pieces;
  std::vector<PixelRect> _outside;
  // A triangle or a quad, and what of it lies in a part.
  std::vector<Vertex> _shape;
  std::vector<Vertex> _polygon;
  std::vector<Vertex> _cut;
};

// The pixels that both rectangles hold.
PixelRect Overlap(const PixelRect& a, const PixelRect& b);
// The smallest rectangle that holds both; an empty one holds nothing.
PixelRect Spanning(const PixelRect& a, const PixelRect& b);
// A rectangle of the screen as the whole pixels of the window that it touches, with one more on each side.
PixelRect ToWindow(const Rect& rect, Vec2 screenSize, const PixelRect& viewport);

}  // namespace engine
