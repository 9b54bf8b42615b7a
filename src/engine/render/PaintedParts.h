#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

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
  // What clears the stencil is kept, since it clears it for what comes after.
  std::optional<DrawCommand> Reaching(const DrawCommand& command, size_t index) const;
  // The call with its triangles cut to the parts, appended to `vertices` and `indices`, which it reads: so it
  // paints nothing outside them and is made once under the box around them all. A triangle, or a quad of
  // two, that lies within the parts is kept as it is; one that crosses parts is cut into a piece for each (a
  // quad as one polygon), with its corners' attributes interpolated. The call has no triangles when none
  // reaches a part.
  DrawCommand Clip(const DrawCommand& call, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

 private:
  bool Reaches(const PixelRect& rect) const;
  bool InParts(const Rect& bounds) const;

  Vec2 _screenSize;
  PixelRect _viewport;
  std::vector<PixelRect> _areas;
  // The same, in the list's pixels.
  std::vector<Rect> _onScreen;
  PixelRect _box;
  // Where each command and each triangle draws, in the window's pixels.
  std::vector<PixelRect> _commands;
  std::vector<PixelRect> _triangles;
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
