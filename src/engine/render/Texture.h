#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// Rectangles of wholly opaque texels, from the top left, kept by the rows that they reach, so that those a
// region of the picture may read are found without going through all of an atlas's.
class OpaqueTexelRects {
 public:
  OpaqueTexelRects() = default;
  OpaqueTexelRects(std::initializer_list<Rect> rects) {
    for (const Rect& rect : rects) Add(rect);
  }

  // Adds one, unless it is held already.
  void Add(const Rect& texels) {
    if (std::ranges::find(_rects, texels) != _rects.end()) return;
    const size_t last = BandOf(texels.Max.Y);
    if (_bands.size() <= last) _bands.resize(last + 1);
    for (size_t band = BandOf(texels.Min.Y); band <= last; ++band)
      _bands[band].push_back(static_cast<uint32_t>(_rects.size()));
    _rects.push_back(texels);
  }
  const std::vector<Rect>& All() const { return _rects; }
  // Calls `visit` with the place in `All` of each that may reach into the rows from `top` to `bottom`, and
  // of no other; some more than once, in no order.
  template <class Visit>
  void EachReaching(float top, float bottom, Visit&& visit) const {
    if (_bands.empty()) return;
    const size_t last = std::min(BandOf(bottom), _bands.size() - 1);
    for (size_t band = std::min(BandOf(top), last); band <= last; ++band) {
      for (const uint32_t place : _bands[band]) visit(place);
    }
  }

 private:
  static constexpr float BandTexels = 64;
  static size_t BandOf(float row) { return row > 0 ? static_cast<size_t>(row / BandTexels) : 0; }

  std::vector<Rect> _rects;
  std::vector<std::vector<uint32_t>> _bands;
};

// A picture as a draw list names it. The renderer uploads it when it is first drawn.
struct Texture {
  // Tells textures apart; the path of the PNG file unless `Grey` holds the picture.
  std::string Key;
  bool Repeat = false;
  // What is drawn beneath these texels never shows.
  OpaqueTexelRects OpaqueTexels;

  // A one-channel picture made at run time, uploaded again whenever `Version` changes.
  std::vector<uint8_t> Grey;
  int Width = 0;
  int Version = 0;
};

// A part of a texture, in texels from its top left corner.
struct TextureRegion {
  const Texture* Source = nullptr;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  bool operator==(const TextureRegion&) const = default;
};

}  // namespace engine
