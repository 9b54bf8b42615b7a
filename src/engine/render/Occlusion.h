#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/render/DrawList.h"

namespace engine {

// Where a frame's drawing may begin: at the last quad that covers the whole screen in opaque colour, since
// nothing drawn before it shows. A software driver pays for every pixel of what it hides. A quad of a
// texture's picture counts when `opaque` says that the texture has no transparent texel.
struct DrawStart {
  size_t Command = 0;
  // The first index of that command to draw.
  uint32_t Index = 0;
};

DrawStart FirstShown(const DrawList& list, const std::function<bool(const Texture&)>& opaque);

// True for a command that leaves the stencil as it found it, and so may be left out when hidden.
bool KeepsStencil(const DrawCommand& command);

}  // namespace engine
