#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Gathers commands that draw alike into fewer calls. A command may join an earlier one of the same textures,
// effect, clip and stencil when nothing drawn in between touches the pixels that it covers, so the picture is
// the same to the byte: the rows of a list, say, become one call for their panels, one for their icons and
// one for their words. What covers, and what clears the stencil, keeps its place.
//
// `commands` are the list's, in painting order; the result's indices are appended to `indices`, which starts
// as a copy of the list's.
std::vector<DrawCommand> Regroup(const DrawList& list, std::span<const DrawCommand> commands,
                                 std::vector<uint32_t>& indices);

}  // namespace engine
