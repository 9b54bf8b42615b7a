/*
 * Turns characters into distance field glyphs, packed into one growing grey atlas. Picture looks a
 * glyph up and has Rasterize make it the first time: SDL_ttf draws it large, the ink is cut out
 * with a margin, SignedDistances shrinks it to texels, and Reserve finds it a place. Advance
 * widths have their own cache, so measuring text draws nothing. Raster pixels are divided by
 * RasterEm to give lengths in font sizes.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/render/Surface.h"
#include "engine/text/DistanceField.h"

namespace engine {
namespace {

// Glyphs are rasterised this much larger than the atlas keeps them. Odd, so a texel has a centre pixel.
constexpr int Oversampling = 5;
// 56 texels of 5 pixels make 280 pixels to the em.
constexpr int RasterEm = Font::TexelsPerEm * Oversampling;
constexpr int GlyphAtlasWidth = 1024;
constexpr int GlyphAtlasGrowth = 256;

// Right and Bottom are exclusive.
struct InkBox {
  int Left, Top, Right, Bottom;
};

// Outside the surface there is no ink, which lets Rasterize read across its margins. Rows are
// pitch bytes apart, which can be more than the width.
bool HasInk(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return false;
  return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x] >= 128;
}

InkBox FindInk(const SDL_Surface& surface) {
  // Starts inside out, so a surface without ink ends with Right at or below Left.
  InkBox box{surface.w, surface.h, 0, 0};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (!HasInk(surface, x, y)) continue;
      box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), y + 1};
    }
  }
  return box;
}

float RasterToEms(int pixels) { return static_cast<float>(pixels) / RasterEm; }

}  // namespace

Font& Font::Default() {
  // Built at the first call. If that throws, the next call tries again.
  static Font font(Assets::Locate("fonts/Dosis-ExtraBold.otf"));
  return font;
}

Font::Font(const std::filesystem::path& file) {
  if (TTF_Init() == 0) _face = TTF_OpenFont(file.c_str(), RasterEm);
  if (!_face) throw std::runtime_error("Cannot read the font " + file.string() + ": " + TTF_GetError());
  // Hinting would fit outlines to the pixel grid of this one size, but the glyphs are shown at
  // many.
  TTF_SetFontHinting(_face, TTF_HINTING_NONE);
  int top = 0;
  TTF_GlyphMetrics32(_face, 'H', nullptr, nullptr, nullptr, &top, nullptr);
  _capitalHeight = RasterToEms(top);
  _atlas.Key = file.string();
  _atlas.Width = GlyphAtlasWidth;
}

Font::~Font() {
  TTF_CloseFont(_face);
  TTF_Quit();
}

char32_t Font::Provided(char32_t code) const { return TTF_GlyphIsProvided32(_face, code) ? code : '?'; }

float Font::Advance(char32_t code) {
  if (const auto known = _advances.find(code); known != _advances.end()) return known->second;
  code = Provided(code);
  int advance = 0;
  TTF_GlyphMetrics32(_face, code, nullptr, nullptr, nullptr, nullptr, &advance);
  return _advances[code] = RasterToEms(advance);
}

const Glyph& Font::Picture(char32_t code) {
  if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;
  code = Provided(code);
  // A missing character never gets an entry of its own: its first lookup fails each time, and this
  // one finds the question mark's.
  const auto [entry, isNew] = _glyphs.try_emplace(code);
  if (isNew) entry->second = Rasterize(code);
  return entry->second;
}

Glyph Font::Rasterize(char32_t code) {
  const Surface surface(TTF_RenderGlyph32_Shaded(_face, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!surface) return {};
  const InkBox ink = FindInk(*surface);
  if (ink.Right <= ink.Left) return {};

  const int margin = Reach * Oversampling;
  // The division rounds down and the extra cell takes the remainder: ink 101 wide with margins of
  // 60 needs 221 pixels and gets 45 columns, or 225. The sides are thus whole cells, as
  // SignedDistances requires.
  const int columns = (ink.Right - ink.Left + 2 * margin) / Oversampling + 1;
  const int rows = (ink.Bottom - ink.Top + 2 * margin) / Oversampling + 1;
  const int width = columns * Oversampling;
  const int height = rows * Oversampling;
  std::vector<uint8_t> inside(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      inside[y * width + x] = HasInk(*surface, ink.Left - margin + x, ink.Top - margin + y);
  }
  const std::vector<float> distances = SignedDistances(inside, width, height, Oversampling);

  Glyph glyph;
  glyph.Region = Reserve(columns, rows);
  const int corner = static_cast<int>(glyph.Region.Y) * GlyphAtlasWidth + static_cast<int>(glyph.Region.X);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The edge is stored as 0.5, and the margin of 60 pixels spans the rest: 30 pixels inside
      // gives 0.75, and 60 or more outside gives 0.
      const float level = std::clamp(0.5f + distances[row * columns + column] / (2 * margin), 0.0f, 1.0f);
      _atlas.Grey[corner + row * GlyphAtlasWidth + column] = static_cast<uint8_t>(std::lround(level * 255));
    }
  }
  ++_atlas.Version;

  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(_face, code, &left, nullptr, nullptr, &top, nullptr);
  // The region begins a margin outside the ink, so the corner moves left and, with y up, upwards.
  glyph.Left = RasterToEms(left - margin);
  glyph.Top = RasterToEms(top + margin);
  return glyph;
}

// Fills shelves from left to right and opens a new one below the tallest glyph of the last. The
// width must not exceed GlyphAtlasWidth.
TextureRegion Font::Reserve(int width, int height) {
  if (_shelfX + width > GlyphAtlasWidth) {
    _shelfY += _shelfHeight;
    _shelfX = _shelfHeight = 0;
  }
  const TextureRegion region{&_atlas, static_cast<float>(_shelfX), static_cast<float>(_shelfY),
                             static_cast<float>(width), static_cast<float>(height)};
  _shelfX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  const size_t atlasRows =
      static_cast<size_t>((_shelfY + _shelfHeight) / GlyphAtlasGrowth + 1) * GlyphAtlasGrowth;
  // The width is fixed, so growing only appends rows and earlier regions stay valid. A bottom at
  // row 300 gives 300 / 256 + 1 = 2 steps, or 512 rows.
  _atlas.Grey.resize(atlasRows * GlyphAtlasWidth);
  return region;
}

}  // namespace engine
