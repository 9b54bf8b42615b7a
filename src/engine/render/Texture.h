#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// Rectangles of wholly opaque texels, from the top left, kept by the squares of texels that they reach, so
// that those a region of the picture may read are found without going through all of an atlas's.
class OpaqueTexelRects {
 public:
  OpaqueTexelRects() = default;
  OpaqueTexelRects(std::initializer_list<Rect> rects) {
    for (const Rect& rect : rects) Add(rect);
  }

  // Adds one, unless it is held already.
  void Add(const Rect& texels) {
    if (std::ranges::find(_rects, texels) != _rects.end()) return;
    const size_t lastRow = SquareOf(texels.Max.Y), lastColumn = SquareOf(texels.Max.X);
    if (_squares.size() <= lastRow) _squares.resize(lastRow + 1);
    for (size_t row = SquareOf(texels.Min.Y); row <= lastRow; ++row) {
      if (_squares[row].size() <= lastColumn) _squares[row].resize(lastColumn + 1);
      for (size_t column = SquareOf(texels.Min.X); column <= lastColumn; ++column)
        _squares[row][column].push_back(static_cast<uint32_t>(_rects.size()));
    }
    _rects.push_back(texels);
  }
  const std::vector<Rect>& All() const { return _rects; }
  // Calls `visit` with the place in `All` of each that may reach into `region`, and of no other; some more
  // than once, in no order.
  template <class Visit>
  void EachReaching(const Rect& region, Visit&& visit) const {
    if (_squares.empty()) return;
    const size_t lastRow = std::min(SquareOf(region.Max.Y), _squares.size() - 1);
    for (size_t row = std::min(SquareOf(region.Min.Y), lastRow); row <= lastRow; ++row) {
      const std::vector<std::vector<uint32_t>>& columns = _squares[row];
      if (columns.empty()) continue;
      const size_t lastColumn = std::min(SquareOf(region.Max.X), columns.size() - 1);
      for (size_t column = std::min(SquareOf(region.Min.X), lastColumn); column <= lastColumn; ++column) {
        for (const uint32_t place : columns[column]) visit(place);
      }
    }
  }

 private:
  static constexpr float SquareTexels = 64;
  static size_t SquareOf(float texel) { return texel > 0 ? static_cast<size_t>(texel / SquareTexels) : 0; }

  std::vector<Rect> _rects;
  // By rows of squares, then by their columns.
  std::vector<std::vector<std::vector<uint32_t>>> _squares;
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
