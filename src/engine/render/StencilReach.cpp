#include "engine/render/StencilReach.h"

#include "engine/render/Damage.h"
#include "engine/render/PaintedParts.h"

namespace engine {

std::vector<PixelRect> StencilReaches(std::span<const DrawCommand> calls, std::span<const Vertex> vertices,
                                      std::span<const uint32_t> indices, Vec2 screenSize,
                                      const PixelRect& viewport) {
  std::vector<PixelRect> reaches(calls.size());
  // Where the calls after the one at hand read the stencil before it is next cleared.
  PixelRect read;
  for (size_t at = calls.size(); at-- > 0;) {
    const DrawCommand& call = calls[at];
    // One that marks the stencil as it tests it reads only where it marks, which is within what is read
    // after.
    if (call.Stencil.TestedBits != 0 && call.Stencil.Change == StencilState::Write::None) {
      if (const Rect bounds = CommandBounds(vertices, indices, call); !IsEmpty(bounds))
        read = Spanning(read, ToWindow(bounds, screenSize, viewport));
    }
    reaches[at] = read;
    // A call clears the stencil before it draws, so what it reads itself needs the clear too.
    if (call.ClearsStencil) read = {};
  }
  return reaches;
}

}  // namespace engine
