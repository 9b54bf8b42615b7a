/*
 * Names the fields of a text style for an `Archive`, the inherited `TextFormat` ones included; a
 * field not listed here does not pass through.
 */
#include "engine/text/TextStyle.h"

#include "engine/serial/Archive.h"

namespace engine {

void TextStyle::Fields(Archive& archive) {
  archive("FontSize", FontSize);
  archive("MinFontSize", MinFontSize);
  archive("LineSpacing", LineSpacing);
  archive("Wrap", Wrap);
  archive("Align", Align);
  archive("VerticalAlign", VerticalAlign);
  archive("OutlineWidth", OutlineWidth);
  archive("OutlineColor", OutlineColor);
  archive("Shadow", Shadow);
}

}  // namespace engine
