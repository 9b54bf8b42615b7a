/*
 * Turns marked-up text into glyph and sprite quads, redoing only the stages whose input changed.
 * `Refresh` parses the text when the format differs, `LayOut` breaks and places it for a box,
 * `PlaceGlyphs` looks up the pictures, and `Draw` emits them. Each stage records what it was made
 * for, and an earlier stage that runs again clears the records of the later ones.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/serial/Archive.h"

namespace engine {

void TextBlock::Fields(Archive& archive) {
  archive("Text", _text);
  Style.Fields(archive);
  // The text and style may have been overwritten without `SetText`, so the next `Refresh` must
  // parse again.
  _format.reset();
}

void TextBlock::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _format.reset();
}

void TextBlock::Refresh() {
  const TextFormat& format = Style;
  // Compares only the `TextFormat` part of the style: a new outline or shadow needs no new layout.
  // An empty `_format` equals nothing and so forces the work.
  if (_format == format) return;
  _format = format;
  _items = ParseMarkup(_text, format.FontSize);
  _box.reset();
  _measuredWidth.reset();
}

Vec2 TextBlock::Measure(float width) {
  Refresh();
  if (_measuredWidth != width) {
    TextFormat fullSize = Style;
    // With shrinking off the scale is 1 and the box height of 0 has no effect on the size.
    fullSize.MinFontSize = 0;
    _measured = LayOutText(_items, fullSize, {width, 0}, Font::Default()).Size;
    _measuredWidth = width;
  }
  return _measured;
}

const TextLayout& TextBlock::LayOut(Vec2 box) {
  Refresh();
  if (_box != box) {
    _layout = LayOutText(_items, Style, box, Font::Default());
    _box = box;
    PlaceGlyphs();
  }
  return _layout;
}

// Once a layout, so that a text that stays as it is costs only its quads in each frame.
void TextBlock::PlaceGlyphs() {
  Font& font = Font::Default();
  _glyphs.clear();
  // `GlyphsDrawn` does not cover the layout, so quads kept from the old one would otherwise pass
  // as current.
  _keptGlyphs.From.reset();
  for (const TextLayout::Piece& piece : _layout.Pieces) {
    const MarkupItem& item = _items[piece.Item];
    // A size of 0 would also give a reach of 0, by which `DrawGlyphs` divides.
    if (item.Type != MarkupItem::Kind::Character || item.Size <= 0) continue;
    const Glyph& glyph = font.Picture(item.Code);
    if (!glyph.Region.Source) continue;

    const float size = item.Size * _layout.Scale;
    const Vec2 extent = Vec2{glyph.Region.Width, glyph.Region.Height} * (size / Font::TexelsPerEm);
    const Vec2 corner = piece.Pen + Vec2{glyph.Left * size, glyph.Top * size - extent.Y};
    // The reach uses the size before shrinking, while the quad uses the shrunk one, so outlines
    // thin in step with the text.
    _glyphs.push_back(
        {glyph.Region, {corner, corner + extent}, item.Tint, item.Size * Font::Reach / Font::TexelsPerEm});
  }
}

void TextBlock::DrawInWorld(DrawList& list, const Rect& area, Color color) {
  constexpr float PixelsPerUnit = 100;
  Rect box{area.Min * PixelsPerUnit, area.Max * PixelsPerUnit};
  if (box.Size() == Vec2{}) {
    const Vec2 size = Measure();
    // Puts the anchor point at the origin: centred text of 200 by 50 gets a box from (-100, -25)
    // to (100, 25).
    const Vec2 corner = -size * Style.Anchor();
    box = {corner, corner + size};
  }
  list.SetTransform(list.LocalToWorld() * Affine::From({}, 0, Vec2{1, 1} / PixelsPerUnit), list.Depth());
  Draw(list, box, color);
}

void TextBlock::Draw(DrawList& list, const Rect& box, Color color) {
  if (_text.empty() || color.A <= 0) return;
  // Must come before the kept glyphs are consulted, since a new layout discards them.
  LayOut(box.Size());
  const GlyphsDrawn drawn{box.Min, color, Style.OutlineColor, Style.Shadow, Style.OutlineWidth};
  _keptGlyphs.Add(list, drawn, [&] { DrawAllGlyphs(list, box.Min, color); });
  DrawSprites(list, box.Min, color.A);
}

void TextBlock::DrawAllGlyphs(DrawList& list, Vec2 origin, Color color) {
  // Outlines go down first, so that none covers the glyph beside it.
  Color outline = Style.OutlineColor;
  outline.A *= color.A;
  // Drawn even at an outline width of 0; the shadow then has the plain shape of the glyphs.
  if (Style.Shadow != Vec2{})
    DrawGlyphs(list, origin + Style.Shadow * _layout.Scale, outline, Style.OutlineWidth, false);
  if (Style.OutlineWidth > 0) DrawGlyphs(list, origin, outline, Style.OutlineWidth, false);
  DrawGlyphs(list, origin, color, 0, true);
}

void TextBlock::DrawGlyphs(DrawList& list, Vec2 origin, Color color, float dilation, bool ownTints) {
  // The last tenth of the field is kept for smoothing the edge.
  constexpr float WidestDilation = 0.9f;
  for (const PlacedGlyph& glyph : _glyphs) {
    Color tint = color;
    // Only the top pass asks for own tints, so outline and shadow keep one colour under a <color>
    // span.
    if (ownTints && glyph.Tint) tint = {glyph.Tint->R, glyph.Tint->G, glyph.Tint->B, glyph.Tint->A * color.A};
    list.AddGlyph(glyph.Region, {origin + glyph.Place.Min, origin + glyph.Place.Max}, tint,
                  std::min(dilation / glyph.Reach, WidestDilation));
  }
}

void TextBlock::DrawSprites(DrawList& list, Vec2 origin, float alpha) {
  for (const TextLayout::Piece& piece : _layout.Pieces) {
    const MarkupItem& item = _items[piece.Item];
    if (item.Type != MarkupItem::Kind::Sprite) continue;
    const float size = item.Size * _layout.Scale;
    const float height = size * TextLayout::SpriteHeight;
    // An icon larger than the style's font is centred on capitals of the normal size, so it grows
    // evenly up and down instead of rising off the line.
    const float middle =
        std::min(item.Size, Style.FontSize) * _layout.Scale * Font::Default().CapitalHeight() / 2;
    const Vec2 corner = origin + piece.Pen + Vec2{0, middle - height / 2};
    list.AddSprite(Sprite(item.SpriteName), {corner, corner + Vec2{piece.Width, height}}, {1, 1, 1, alpha});
  }
}

}  // namespace engine
