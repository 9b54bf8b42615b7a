#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawCommand.h"

namespace engine {

// Which of a few rectangles of the window lie near a place, so that a shape is tested against those alone.
// The window is cut into bands across and up, each with a bit for every rectangle that reaches into it: those
// that reach both the columns and the rows of a place may reach it.
class PartGrid {
 public:
  void Fill(const PixelRect& viewport, std::span<const PixelRect> rects);
  // The numbers of the rectangles that may reach the window's span from `left` to `right` and from `bottom`
  // to `top`, in pixels from its bottom left corner, lowest first: every one that does, and some near it.
  // Kept until the next call.
  std::span<const uint32_t> Near(float left, float bottom, float right, float top);

 private:
  static constexpr int BandPixels = 16;

  // The bands that a span reaches; beyond the viewport, those at its edges.
  static std::pair<int, int> Bands(float low, float high, int origin, int count);
  void Mark(std::vector<uint64_t>& bands, int first, int last, size_t rect) const;

  PixelRect _viewport;
  int _columns = 0;
  int _rows = 0;
  // Words of bits for each band.
  size_t _words = 0;
  std::vector<uint64_t> _acrossBands;
  std::vector<uint64_t> _upBands;
  // Room for every rectangle, of which `Near` gives the first it found.
  std::vector<uint32_t> _near;
};

}  // namespace engine
