#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

// Shading that is chosen by the vertex, so that it never ends a batch.
enum class VertexShading : uint8_t { Plain, Grey, Silhouette, Solid, Glyph };

struct Vertex {
  float X, Y;  // Screen pixels from the bottom left.
  float U, V;  // Texels from the top left.
  std::array<uint8_t, 4> Tint;
  uint8_t Slot;
  VertexShading Shading;
  uint8_t Additive;
  uint8_t Dilation;  // How far a glyph is fattened, in 255ths of the distance field's reach.
};

// Shading that has parameters, and so a draw call to itself.
struct DrawEffect {
  enum class Kind : uint8_t { None, HueShift, Outline, Dissolve, Scroll };

  Kind Type = Kind::None;
  std::array<float, 4> Parameters{};
  std::array<float, 4> Tint{};
  TextureRegion Picture;
  TextureRegion Mask;

  bool operator==(const DrawEffect&) const = default;
};

struct StencilState {
  // A write draws no colour; it changes the stencil where the picture is mostly opaque and the test passes.
  enum class Write : uint8_t { None, Replace, Increment, Decrement };
  // Kept free for the renderer's own use. Commands neither test nor write it.
  static constexpr uint8_t PaintedBit = 0x40;

  uint8_t Reference = 0;
  uint8_t TestedBits = 0;
  Write Change = Write::None;

  bool operator==(const StencilState&) const = default;
};

// A rectangle of whole pixels, from the bottom left.
struct PixelRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const PixelRect&) const = default;
};

// One draw call.
struct DrawCommand {
  static constexpr int MaxTextures = 8;

  std::array<const Texture*, MaxTextures> Textures{};
  int TextureCount = 0;
  DrawEffect Effect;
  StencilState Stencil;
  PixelRect Clip;
  bool ClearsStencil = false;
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
};

}  // namespace engine
