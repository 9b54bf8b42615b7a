#include "engine/render/PartGrid.h"

#include <bit>
#include <utility>

namespace engine {
namespace {

// The bits of the bands from `first` to `last`, all together.
void Gather(std::span<const uint64_t> bands, size_t words, int first, int last, std::vector<uint64_t>& out) {
  for (size_t word = 0; word < words; ++word) {
    uint64_t bits = 0;
    for (int band = first; band <= last; ++band) bits |= bands[static_cast<size_t>(band) * words + word];
    out[word] = bits;
  }
}

}  // namespace

std::pair<int, int> PartGrid::Bands(float low, float high, int origin, int count) {
  const float last = static_cast<float>(count * BandPixels - 1);
  const auto band = [&](float pixel) {
    pixel -= static_cast<float>(origin);
    return pixel > 0 ? static_cast<int>(std::min(pixel, last)) / BandPixels : 0;
  };
  return {band(low), band(high)};
}

void PartGrid::Mark(std::vector<uint64_t>& bands, int first, int last, size_t rect) const {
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
  _across.resize(_words);
  _up.resize(_words);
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
  Gather(_acrossBands, _words, firstColumn, lastColumn, _across);
  Gather(_upBands, _words, firstRow, lastRow, _up);
  _near.clear();
  for (size_t word = 0; word < _words; ++word) {
    for (uint64_t bits = _across[word] & _up[word]; bits != 0; bits &= bits - 1)
      _near.push_back(static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits))));
  }
  return _near;
}

}  // namespace engine
