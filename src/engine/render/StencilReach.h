#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Where each of a frame's calls, in the order they are made, needs to mark or clear the stencil: where a
// later call that tests the stencil draws, up to the next clear. Marks beyond that are read by nothing, and
// a software driver shades them as it does a layer of the picture. Gives for each call up to `MostBoxes`
// boxes in the window's pixels, none where nothing reads what it would mark; they mean nothing for a call
// that leaves the stencil alone. The list's screen is stretched over `viewport`.
class StencilReach {
 public:
  static constexpr size_t MostBoxes = 3;

  void Find(std::span<const DrawCommand> calls, std::span<const Vertex> vertices,
            std::span<const uint32_t> indices, Vec2 screenSize, const PixelRect& viewport);
  std::span<const PixelRect> Of(size_t call) const {
    return std::span(_boxes).subspan(_first[call], _first[call + 1] - _first[call]);
  }

 private:
  // Where each call's boxes begin, and where the last ends.
  std::vector<size_t> _first;
  std::vector<PixelRect> _boxes;
};

// The smallest rectangle that holds all of them; an empty one when there are none.
PixelRect Spanning(std::span<const PixelRect> boxes);

}  // namespace engine
