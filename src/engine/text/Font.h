#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/render/Texture.h"

struct _TTF_Font;

namespace engine {

// Lengths are in font sizes, from the pen on the baseline, with y up.
struct Glyph {
  float Left = 0;
  float Top = 0;
  TextureRegion Region;  // Without a source for a blank.
};

// A typeface and its one atlas of distance fields, which stays crisp at any size and gives outlines.
// Glyphs join the atlas when first drawn. Needs no GL context.
class Font {
 public:
  static constexpr int TexelsPerEm = 56;
  // How many texels the field reaches beyond a glyph's edge; this bounds the width of outlines.
  static constexpr int Reach = 12;

  // The game's typeface. Throws when the content lacks it.
  static Font& Default();

  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A character that the typeface lacks stands in as a question mark.
  float Advance(char32_t code);
  const Glyph& Picture(char32_t code);
  float CapitalHeight() const { return _capitalHeight; }

 private:
  char32_t Provided(char32_t code) const;
  Glyph Rasterize(char32_t code);
  TextureRegion Reserve(int width, int height);

  _TTF_Font* _face = nullptr;
  float _capitalHeight = 0;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<char32_t, Glyph> _glyphs;
  Texture _atlas;
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
};

}  // namespace engine
