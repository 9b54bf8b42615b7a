/*
 * Narrows down which rectangles may meet a box without testing them one by one. Fill cuts the
 * viewport into columns and rows of BandPixels and keeps for each a bit set of the rectangles that
 * touch it. Near unites the sets of the columns that the box spans, likewise those of the rows,
 * and keeps the bits found in both. Sharing bands is not overlapping, so the answer can hold near
 * misses.
 */
#include "engine/render/PartGrid.h"

#include <bit>
#include <utility>

namespace engine {

std::pair<int, int> PartGrid::Bands(float low, float high, int origin, int count) {
  const float last = static_cast<float>(count * BandPixels - 1);
  const auto band = [&](float pixel) {
    pixel -= static_cast<float>(origin);
    // Clamped while still a float, since converting one too large for an int is undefined. What
    // lies outside the viewport falls in the first or last band.
    return pixel > 0 ? static_cast<int>(std::min(pixel, last)) / BandPixels : 0;
  };
  return {band(low), band(high)};
}

void PartGrid::Mark(std::vector<uint64_t>& bands, int first, int last, size_t rect) const {
  // Rectangle 70 is bit 6 of its band's word 1.
  for (int band = first; band <= last; ++band)
    bands[static_cast<size_t>(band) * _words + rect / 64] |= uint64_t{1} << (rect % 64);
}

void PartGrid::Fill(const PixelRect& viewport, std::span<const PixelRect> rects) {
  _viewport = viewport;
  _columns = std::max((viewport.Width + BandPixels - 1) / BandPixels, 1);
  _rows = std::max((viewport.Height + BandPixels - 1) / BandPixels, 1);
  _words = (rects.size() + 63) / 64;
  _acrossBands.assign(static_cast<size_t>(_columns) * _words, 0);
  _upBands.assign(static_cast<size_t>(_rows) * _words, 0);
  _near.resize(rects.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& rect = rects[i];
    if (rect.Width <= 0 || rect.Height <= 0) continue;
    const auto [left, right] =
        Bands(static_cast<float>(rect.X), static_cast<float>(rect.X + rect.Width - 1), viewport.X, _columns);
    const auto [bottom, top] =
        Bands(static_cast<float>(rect.Y), static_cast<float>(rect.Y + rect.Height - 1), viewport.Y, _rows);
    Mark(_acrossBands, left, right, i);
    Mark(_upBands, bottom, top, i);
  }
}

std::span<const uint32_t> PartGrid::Near(float left, float bottom, float right, float top) {
  const auto [firstColumn, lastColumn] = Bands(left, right, _viewport.X, _columns);
  const auto [firstRow, lastRow] = Bands(bottom, top, _viewport.Y, _rows);
  size_t found = 0;
  for (size_t word = 0; word < _words; ++word) {
    uint64_t across = 0, up = 0;
    for (int band = firstColumn; band <= lastColumn; ++band)
      across |= _acrossBands[static_cast<size_t>(band) * _words + word];
    for (int band = firstRow; band <= lastRow; ++band)
      up |= _upBands[static_cast<size_t>(band) * _words + word];
    // Clears the lowest set bit each turn, so indices come out ascending, each once.
    for (uint64_t bits = across & up; bits != 0; bits &= bits - 1)
      _near[found++] = static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
  }
  // A view into _near, which the next call overwrites.
  return std::span(_near).first(found);
}

}  // namespace engine
