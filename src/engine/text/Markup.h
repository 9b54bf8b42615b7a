#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// One character, inline sprite or gap of a marked-up text, with the tags that are open at that point.
struct MarkupItem {
  enum class Kind { Character, Sprite, Space };

  Kind Type = Kind::Character;
  char32_t Code = 0;
  std::string SpriteName;
  float Size = 0;  // The font size, or the width of a Space.
  float Rise = 0;
  std::optional<Color> Tint;
};

// Reads <sprite name=x>, <color>, <size>, <voffset> and <space>. Lengths are plain, "px", "em" or "%".
// A closing tag that closes nothing is dropped; anything else that is no valid tag stays as text.
std::vector<MarkupItem> ParseMarkup(std::string_view text, float fontSize);

}  // namespace engine
