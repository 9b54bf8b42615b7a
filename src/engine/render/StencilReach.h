#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Where each command of a frame's calls, in the order they are made, needs to mark or clear the stencil:
// where a later call that tests the stencil draws, up to the next clear. Marks beyond that are read by
// nothing, and a software driver shades them as it does a layer of the picture. Gives a box in the window's
// pixels for each command, empty where nothing reads what it would mark; it means nothing for one that
// leaves the stencil alone. The list's screen is stretched over `viewport`.
std::vector<PixelRect> StencilReaches(std::span<const DrawCommand> calls, std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices, Vec2 screenSize,
                                      const PixelRect& viewport);

}  // namespace engine
