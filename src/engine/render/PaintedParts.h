#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// The parts of the window that a frame paints again, and what of each command reaches them, so that all of
// them are painted in one pass: each call once for each box of the parts that it reaches. Boxes that lie
// close together are joined, since a call costs more than the few pixels between them; the stencil keeps what
// a box holds besides the parts as it was.
class PaintedParts {
 public:
  // The most pixels that joining two boxes may add.
  static constexpr int MostPixelsAdded = 1024;

  // `areas` are in the window's pixels; the list's screen is stretched over `viewport`.
  void Find(const DrawList& list, const PixelRect& viewport, std::span<const PixelRect> areas);
  std::span<const PixelRect> Areas() const { return _areas; }
  // Appends a quad for each part, in the list's pixels, of the colour given and shaded solid, and gives the
  // command that draws them.
  DrawCommand AddQuads(Color color, std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) const;
  // The box around all the parts.
  const PixelRect& Box() const { return _box; }
  // The run of a command's triangles from the first that reaches a part to the last, or none when none does.
  // What marks the stencil is kept whole, since what comes after reads it wherever it lies.
  std::optional<DrawCommand> Reaching(const DrawCommand& command, size_t index) const;
  // A call made under a scissor: the box, and the run of the call's triangles that reaches it.
  struct Piece {
    PixelRect Box;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    // The box holds pixels outside the parts, which the stencil must keep as they were.
    bool Masked = false;
  };
  // Where a call is made, given the vertices and indices that it reads: boxes that do not overlap, around
  // what its triangles reach of the parts.
  std::span<const Piece> Reach(const DrawCommand& call, std::span<const Vertex> vertices,
                               std::span<const uint32_t> indices);

 private:
  bool Reaches(const PixelRect& rect) const;
  // Joins the boxes that overlap, or lie so close that the box around both adds few pixels.
  static void Gather(std::vector<PixelRect>& boxes);

  Vec2 _screenSize;
  PixelRect _viewport;
  std::vector<PixelRect> _areas;
  PixelRect _box;
  // The boxes of the last call reached, and its triangles that reach a part.
  std::vector<PixelRect> _reach;
  std::vector<PixelRect> _callTriangles;
  std::vector<Piece> _pieces;
  // Where each command and each triangle draws, in the window's pixels.
  std::vector<PixelRect> _commands;
  std::vector<PixelRect> _triangles;
};

// The pixels that both rectangles hold.
PixelRect Overlap(const PixelRect& a, const PixelRect& b);
// The smallest rectangle that holds both; an empty one holds nothing.
PixelRect Spanning(const PixelRect& a, const PixelRect& b);
// A rectangle of the screen as the whole pixels of the window that it touches, with one more on each side.
PixelRect ToWindow(const Rect& rect, Vec2 screenSize, const PixelRect& viewport);

}  // namespace engine
