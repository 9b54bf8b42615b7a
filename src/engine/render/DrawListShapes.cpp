/*
 * Turns sprites and glyphs into quads: whole, cut in nine or repeated as tiles. The sprite paths
 * ask BrushFor to join the sprite's picture with the material that the list holds at that moment,
 * so the material must be set before the shapes are added. They then give AddQuad a place and the
 * matching part of the picture in fractions, where 0 to 1 is the whole. Glyphs pass by BrushFor
 * and so take nothing from the material.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr Rect WholePicture{{0, 0}, {1, 1}};
constexpr float MostTiles = 4096;

// Where a length is cut in three, in local units and as fractions of the picture.
struct SliceCuts {
  std::array<float, 4> At;
  std::array<float, 4> Uv;
};

SliceCuts CutSlices(float from, float to, float lowBorder, float highBorder, float pixels, float scale) {
  // With a length from 0 to 100, borders of 10 and 30, 64 pixels and scale 1, the cuts fall at 0,
  // 10, 70 and 100, and at 0, 0.156, 0.531 and 1 of the picture.
  const float borders = lowBorder + highBorder;
  // Borders that do not fit shrink together until they just meet: on a length of 20, borders of 10
  // and 30 get scale 0.5 and both inner cuts fall at 5. Borders of zero never get here, so nothing
  // divides by zero.
  if (borders * scale > std::abs(to - from)) scale = std::abs(to - from) / borders;
  // A length that runs backwards needs its borders measured backwards too, or they would fall
  // outside it.
  scale = std::copysign(scale, to - from);
  return {{from, from + lowBorder * scale, to - highBorder * scale, to},
          {0, lowBorder / pixels, 1 - highBorder / pixels, 1}};
}

// The whole turns come off before the narrowing to float, which would lose the fraction of a large
// product. The sign stays: speed -0.25 at time 3 gives -0.75.
float ScrolledFraction(float speed) { return static_cast<float>(std::fmod(speed * Time::Now(), 1.0)); }

}  // namespace

DrawList::Brush DrawList::BrushFor(const Sprite& sprite) const {
  Brush brush;
  brush.Picture = sprite.Region();
  // Without a picture the material's shader is left aside and the quad is filled with its colour
  // alone.
  if (!brush.Picture.Source) {
    brush.Shading = VertexShading::Solid;
    return brush;
  }
  if (!_material) return brush;

  const MaterialSettings& material = *_material;
  const auto useEffect = [&](DrawEffect::Kind kind, std::array<float, 4> parameters) {
    const Color tint = material.Color;
    brush.Effect = {kind, parameters, {tint.R, tint.G, tint.B, tint.A}, brush.Picture, {}};
  };
  switch (material.Shader) {
    case Shader::Plain:
      break;
    case Shader::Grey:
      brush.Shading = VertexShading::Grey;
      break;
    case Shader::Silhouette:
      brush.Shading = VertexShading::Silhouette;
      break;
    case Shader::HueShift:
      useEffect(DrawEffect::Kind::HueShift, {material.Hue, material.Saturation, material.Brightness});
      break;
    case Shader::Outline:
      // The width is given in the sprite's units and is converted to the region's: 8 on a sprite
      // 100 wide with a region 200 wide becomes 16.
      useEffect(DrawEffect::Kind::Outline, {material.OutlineWidth * brush.Picture.Width / sprite.Size().X});
      break;
    case Shader::Dissolve: {
      const TextureRegion mask = material.Sprite.Region();
      useEffect(DrawEffect::Kind::Dissolve, {material.Threshold, mask.Source ? 1.0f : 0.0f});
      // Without a mask the picture serves as its own, and the second parameter tells the two cases
      // apart.
      brush.Effect.Mask = mask.Source ? mask : brush.Picture;
      break;
    }
    case Shader::Scroll:
      useEffect(DrawEffect::Kind::Scroll,
                {ScrolledFraction(material.ScrollSpeed.X), ScrolledFraction(-material.ScrollSpeed.Y)});
      break;
  }
  return brush;
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
  const Brush brush = BrushFor(sprite);
  if (brush.Effect.Type != DrawEffect::Kind::Outline) {
    AddQuad(brush, rect, WholePicture, color);
    return;
  }
  // An outline lies outside the picture, so quad and texture coordinates grow by the same fraction
  // and the picture keeps its size. A width of 8 on a sprite 80 wide gives 0.1, so the coordinates
  // run from -0.1 to 1.1. Only a material can yield an outline brush, so `_material` is set here.
  const Vec2 spill{_material->OutlineWidth / sprite.Size().X, _material->OutlineWidth / sprite.Size().Y};
  const Rect uv{WholePicture.Min - spill, WholePicture.Max + spill};
  AddQuad(brush, {rect.At(uv.Min), rect.At(uv.Max)}, uv, color);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  const SpriteBorder border = sprite.Border();
  if (border == SpriteBorder{}) {
    AddSprite(sprite, rect, color);
    return;
  }
  // One test for the whole rectangle spares the work on nine quads.
  if (!IsVisible(rect)) return;
  const Brush brush = BrushFor(sprite);
  const SliceCuts x =
      CutSlices(rect.Min.X, rect.Max.X, border.Left, border.Right, sprite.Size().X, borderScale);
  // Rows count up from Min.Y, so the bottom border comes first.
  const SliceCuts y =
      CutSlices(rect.Min.Y, rect.Max.Y, border.Bottom, border.Top, sprite.Size().Y, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      AddQuad(brush, {{x.At[column], y.At[row]}, {x.At[column + 1], y.At[row + 1]}},
              {{x.Uv[column], y.Uv[row]}, {x.Uv[column + 1], y.Uv[row + 1]}}, color);
    }
  }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 tileSize) {
  const Vec2 tiles{rect.Size().X / tileSize.X, rect.Size().Y / tileSize.Y};
  // The test is negated so that NaN, from an empty rectangle over an empty tile, also ends here.
  // Past the limit nothing is drawn at all: 64 by 64 tiles pass, 65 by 64 do not.
  if (!(tiles.X > 0 && tiles.Y > 0 && std::ceil(tiles.X) * std::ceil(tiles.Y) <= MostTiles)) return;
  const Brush brush = BrushFor(sprite);
  const auto corner = [&](Vec2 tile) { return rect.Min + tile * tileSize; };
  for (int row = 0; static_cast<float>(row) < tiles.Y; ++row) {
    for (int column = 0; static_cast<float>(column) < tiles.X; ++column) {
      const Vec2 tile{static_cast<float>(column), static_cast<float>(row)};
      // The last tile of a row or column is cut, not squeezed: at 2.5 tiles the third is half as
      // wide and shows half the picture.
      const Vec2 part{std::min(1.0f, tiles.X - tile.X), std::min(1.0f, tiles.Y - tile.Y)};
      AddQuad(brush, {corner(tile), corner(tile + part)}, {{0, 0}, part}, color);
    }
  }
}

void DrawList::AddGlyph(const TextureRegion& region, const Rect& rect, Color color, float dilation) {
  // Dilation is packed into a byte, so it must lie from 0 to 1; 0.5 becomes 127.
  AddQuad({region, VertexShading::Glyph, {}, static_cast<uint8_t>(dilation * 255)}, rect, WholePicture,
          color);
}

}  // namespace engine
