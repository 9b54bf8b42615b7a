#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A marked-up text and its style. It is parsed and laid out only when needed, and again only after a
// change, so setting it every frame is cheap. Needs no GL context.
class TextBlock {
 public:
  TextStyle Style;

  // Adds "Text" and the style's fields to those of the component that shows the text.
  void Fields(Archive& archive);

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  // The size at the full font size, with lines no wider than `width` if the style wraps.
  Vec2 Measure(float width = std::numeric_limits<float>::infinity());
  const TextLayout& LayOut(Vec2 box);
  // The alpha of `color` also fades the outline, inline sprites and <color> spans.
  void Draw(DrawList& list, const Rect& box, Color color);
  // With `area` in world units of 100 design pixels. An empty one puts unwrapped text about the origin.
  void DrawInWorld(DrawList& list, const Rect& area, Color color);

 private:
  // A glyph of the layout with its picture, from the box's bottom left corner.
  struct PlacedGlyph {
    TextureRegion Region;
    Rect Place;
    std::optional<Color> Tint;
    // The distance field's reach, in the glyph's own units.
    float Reach = 1;
  };

  // All that the glyphs' quads were made from, but for the layout and the state of the list.
  struct GlyphsDrawn {
    Vec2 Origin;
    Color Tint;
    Color Outline;
    Vec2 Shadow;
    float OutlineWidth = 0;

    bool operator==(const GlyphsDrawn&) const = default;
  };

  void Refresh();
  void PlaceGlyphs();
  void DrawAllGlyphs(DrawList& list, Vec2 origin, Color color);
  void DrawGlyphs(DrawList& list, Vec2 origin, Color color, float dilation, bool ownTints);
  void DrawSprites(DrawList& list, Vec2 origin, float alpha);

  std::string _text;
  std::vector<MarkupItem> _items;
  TextLayout _layout;
  std::vector<PlacedGlyph> _glyphs;
  Vec2 _measured;
  // What the three above were made for.
  std::optional<TextFormat> _format;
  std::optional<Vec2> _box;
  std::optional<float> _measuredWidth;
  // The glyphs' quads of the last drawing; forgotten with the layout.
  KeptFrom<GlyphsDrawn> _keptGlyphs;
};

}  // namespace engine
