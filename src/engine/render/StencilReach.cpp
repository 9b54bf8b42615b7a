#include "engine/render/StencilReach.h"

#include <algorithm>

#include "engine/render/Damage.h"
#include "engine/render/PaintedParts.h"

namespace engine {

void StencilReach::Find(std::span<const DrawCommand> calls, std::span<const Vertex> vertices,
                        std::span<const uint32_t> indices, Vec2 screenSize, const PixelRect& viewport) {
  // Gathered from the last call back.
  std::vector<std::vector<PixelRect>> reaches(calls.size());
  // Where the calls after the one at hand read the stencil before it is next cleared, in the list's pixels.
  DamagedArea read;
  for (size_t at = calls.size(); at-- > 0;) {
    const DrawCommand& call = calls[at];
    // One that marks the stencil as it tests it reads only where it marks, which is within what is read
    // after.
    if (call.Stencil.TestedBits != 0 && call.Stencil.Change == StencilState::Write::None) {
      const Rect clip = {{static_cast<float>(call.Clip.X), static_cast<float>(call.Clip.Y)},
                         {static_cast<float>(call.Clip.X + call.Clip.Width),
                          static_cast<float>(call.Clip.Y + call.Clip.Height)}};
      for (uint32_t corner = call.FirstIndex; corner + 2 < call.FirstIndex + call.IndexCount; corner += 3) {
        Rect triangle = {{vertices[indices[corner]].X, vertices[indices[corner]].Y},
                         {vertices[indices[corner]].X, vertices[indices[corner]].Y}};
        for (const uint32_t next : {indices[corner + 1], indices[corner + 2]})
          triangle = triangle.Including({vertices[next].X, vertices[next].Y});
        read.Add(triangle.Intersection(clip));
      }
    }
    if (call.Stencil.Change != StencilState::Write::None || call.ClearsStencil) {
      DamagedArea settled = read;
      settled.Settle(MostBoxes);
      for (const Rect& rect : settled.Rectangles())
        reaches[at].push_back(ToWindow(rect, screenSize, viewport));
    }
    // A call clears the stencil before it draws, so what it reads itself needs the clear too.
    if (call.ClearsStencil) read = {};
  }
  _first.clear();
  _boxes.clear();
  for (const std::vector<PixelRect>& reach : reaches) {
    _first.push_back(_boxes.size());
    _boxes.insert(_boxes.end(), reach.begin(), reach.end());
  }
  _first.push_back(_boxes.size());
}

PixelRect Spanning(std::span<const PixelRect> boxes) {
  PixelRect all;
  for (const PixelRect& box : boxes) all = Spanning(all, box);
  return all;
}

}  // namespace engine
