#pragma once

#include "engine/math/Geometry.h"

namespace engine {

class Archive;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// All that decides where a text's glyphs go. Lengths are design pixels.
struct TextFormat {
  float FontSize = 40;
  // The text shrinks to fit its box, down to this size; 0 turns fitting off.
  float MinFontSize = 0;
  float LineSpacing = 1;
  bool Wrap = true;
  TextAlign Align = TextAlign::Center;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;

  // The point of the box that the text keeps to, as a fraction from the bottom left.
  Vec2 Anchor() const { return {static_cast<float>(Align) / 2, 1 - static_cast<float>(VerticalAlign) / 2}; }
  bool operator==(const TextFormat&) const = default;
};

struct TextStyle : TextFormat {
  // At most a fifth of the font size takes effect.
  float OutlineWidth = 0;
  Color OutlineColor = Color::Hex(0x2A1B3D);
  // A copy of the outline, moved by this much, lies under the text.
  Vec2 Shadow;

  void Fields(Archive& archive);
};

}  // namespace engine
