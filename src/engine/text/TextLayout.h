#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Marked-up text broken into lines and placed in a box.
struct TextLayout {
  // Inline sprites are this many font sizes high, as wide as their shape asks, and centred on the capitals.
  static constexpr float SpriteHeight = 1.05f;

  struct Piece {
    size_t Item;  // Its index among the markup items.
    Vec2 Pen;     // On the baseline, from the box's bottom left corner.
    float Width;
  };

  std::vector<Piece> Pieces;
  Vec2 Size;
  int LineCount = 0;
  // Below 1 when the text was shrunk to fit.
  float Scale = 1;
  bool SplitsWord = false;
};

TextLayout LayOutText(const std::vector<MarkupItem>& items, const TextFormat& format, Vec2 box, Font& font);

}  // namespace engine
