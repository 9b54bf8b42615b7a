#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// A picture as a draw list names it. The renderer uploads it when it is first drawn.
struct Texture {
  // Tells textures apart; the path of the PNG file unless `Grey` holds the picture.
  std::string Key;
  bool Repeat = false;
  // Rectangles of wholly opaque texels, from the top left: what is drawn beneath them never shows.
  std::vector<Rect> OpaqueTexels;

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
