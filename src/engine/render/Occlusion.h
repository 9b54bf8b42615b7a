#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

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

// Leaves out of a frame's calls the triangles that a later call paints over wholly with an opaque quad: one
// of a single colour, or of a picture whose texels there are all opaque (the texture's `OpaqueTexels`, or
// all of it where `opaque` says so), however they are filtered. `Find` takes the calls as they are joined,
// before they are cut to the parts painted, which cuts such quads apart; `Hide` then takes the same calls,
// cut or not, and moves each one's kept triangles to the start of its own run of indices.
class Occluders {
 public:
  using OpaqueTest = std::function<bool(const Texture&)>;

  // Where a call is known to cover what a call of `earlier` covered, `same` gives that call (`NoneSame`
  // elsewhere), and its occluders are taken from there.
  static constexpr size_t NoneSame = SIZE_MAX;
  void Find(std::span<const DrawCommand> calls, std::span<const Vertex> vertices,
            std::span<const uint32_t> indices, Vec2 screen, const PixelRect& viewport,
            const OpaqueTest& opaque, const Occluders* earlier = nullptr, std::span<const size_t> same = {});
  void Hide(std::span<DrawCommand> calls, std::span<const Vertex> vertices, std::vector<uint32_t>& indices);
  // Whether a later call than `call` paints over all that lies within `bounds`, in the list's pixels.
  bool Hides(size_t call, const Rect& bounds) const;
  // Forgets what was found, so that nothing hides anything until the next `Find`, keeping the room it took.
  void Clear() { _found.clear(); }

  // The rectangles of window pixels found, whole pixels within each quad, in the order of their calls.
  struct Occluder {
    size_t Call;
    PixelRect Pixels;
  };
  const std::vector<Occluder>& Found() const { return _found; }

 private:
  std::vector<Occluder> _found;
  // For each band of window rows, the occluders that reach into it: all of them, and in `Hide` those of the
  // calls seen so far.
  std::vector<std::vector<uint32_t>> _all;
  std::vector<std::vector<uint32_t>> _bands;
  Vec2 _scale;
};

}  // namespace engine
