/*
 * Breaks marked-up items into lines, finds a scale at which they fit the box, and places each
 * visible item on a baseline. `LineBreaker` measures the items once at full size; `FittingScale`
 * then tries scales by breaking into a box enlarged by 1 / scale, and `LayOutText` breaks once
 * more at the scale chosen. Sizes stay unscaled until that last step.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A line's room above and below its baseline, in font sizes. They put capitals in its middle.
constexpr float LineAscent = 0.94f;
constexpr float LineDescent = 0.22f;
// A box sized from a measurement must hold the text despite rounding.
constexpr float FitSlack = 0.01f;
// Each step halves the range, so the result lies within 1/128 of it from the limit found.
constexpr int FitSteps = 7;

// A half-open range of item indices without the trailing blanks and line break, so `End` may lie
// before the next line's `Begin`.
struct TextLine {
  size_t Begin = 0;
  size_t End = 0;
  float Width = 0;
  float Size = 0;  // The largest font size in the line.
};

struct BrokenText {
  std::vector<TextLine> Lines;
  Vec2 Size;
  bool SplitsWord = false;
};

bool IsCharacter(const MarkupItem& item, char32_t code) {
  return item.Type == MarkupItem::Kind::Character && item.Code == code;
}

float ItemWidth(const MarkupItem& item, Font& font) {
  if (item.Type == MarkupItem::Kind::Space) return item.Size;
  if (item.Type == MarkupItem::Kind::Character)
    return item.Code == '\n' ? 0 : font.Advance(item.Code) * item.Size;
  const Vec2 size = Sprite(item.SpriteName).Size();
  // A sprite without height would divide by zero, so it takes no room.
  return size.Y > 0 ? item.Size * TextLayout::SpriteHeight * size.X / size.Y : 0;
}

// Keeps references to the items and the format, so both must outlive it. Widths are stored because
// the search for a scale calls `Break` many times.
class LineBreaker {
 public:
  LineBreaker(const std::vector<MarkupItem>& items, const TextFormat& format, Font& font)
      : _items(items), _format(format) {
    for (const MarkupItem& item : items) _widths.push_back(ItemWidth(item, font));
  }

  float Width(size_t item) const { return _widths[item]; }

  BrokenText Break(float room) const {
    BrokenText text;
    size_t begin = 0;
    while (begin < _items.size()) {
      // The end lies past `begin` in each case, so the loop always moves on, even when `room` is
      // smaller than one item.
      const size_t end = LineEnd(begin, room, text.SplitsWord);
      const TextLine& line = text.Lines.emplace_back(Measure(begin, end));
      text.Size.X = std::max(text.Size.X, line.Width);
      // Line spacing applies between lines, so the first has none. At font size 40 a line is 40 *
      // 1.16 = 46.4 high.
      text.Size.Y += line.Size * (LineAscent + LineDescent) * (begin == 0 ? 1 : _format.LineSpacing);
      begin = end;
    }
    return text;
  }

 private:
  size_t LineEnd(size_t begin, float room, bool& splitsWord) const {
    size_t wordBegin = begin;
    float width = 0;
    for (size_t i = begin; i < _items.size(); ++i) {
      if (IsCharacter(_items[i], '\n')) return i + 1;
      width += _widths[i];
      // A blank never causes a break: it may hang over the edge, as `Measure` trims it. With items
      // 10 wide and a room of 40, "ab cd" overflows at "d" and breaks before "c".
      if (IsCharacter(_items[i], ' ')) {
        wordBegin = i + 1;
      } else if (_format.Wrap && i > begin && width > room + FitSlack) {
        // With no earlier word in the line, the word itself is cut before item `i`; `FittingScale`
        // counts that as not fitting.
        if (wordBegin > begin) return wordBegin;
        splitsWord = true;
        return i;
      }
    }
    return _items.size();
  }

  TextLine Measure(size_t begin, size_t end) const {
    while (end > begin && (IsCharacter(_items[end - 1], ' ') || IsCharacter(_items[end - 1], '\n'))) --end;
    TextLine line{begin, end};
    for (size_t i = begin; i < end; ++i) {
      line.Width += _widths[i];
      // An enlarged icon may overhang its line: it must not push the words off centre.
      if (_items[i].Type == MarkupItem::Kind::Character) line.Size = std::max(line.Size, _items[i].Size);
    }
    // Lines that are blank or hold only sprites still get the height of normal text.
    if (line.Size == 0) line.Size = _format.FontSize;
    return line;
  }

  const std::vector<MarkupItem>& _items;
  const TextFormat& _format;
  std::vector<float> _widths;
};

float FittingScale(const LineBreaker& breaker, const TextFormat& format, Vec2 box) {
  const auto fits = [&](float scale) {
    const BrokenText text = breaker.Break(box.X / scale);
    return !text.SplitsWord && text.Size.X <= box.X / scale + FitSlack &&
           text.Size.Y <= box.Y / scale + FitSlack;
  };
  // `fits(1)` comes last, so no trial break is made when fitting is off.
  if (format.MinFontSize <= 0 || format.MinFontSize >= format.FontSize || fits(1)) return 1;
  // The lower end is not tested itself: if nothing above it fits, the text is set at the minimum
  // size and may overflow. Sizes 20 and 40 search from 0.5 to 1.
  float low = format.MinFontSize / format.FontSize;
  float high = 1;
  for (int step = 0; step < FitSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

}  // namespace

TextLayout LayOutText(const std::vector<MarkupItem>& items, const TextFormat& format, Vec2 box, Font& font) {
  const LineBreaker breaker(items, format, font);
  const float scale = FittingScale(breaker, format, box);
  const BrokenText text = breaker.Break(box.X / scale);

  TextLayout layout;
  layout.Scale = scale;
  layout.Size = text.Size * scale;
  layout.LineCount = static_cast<int>(text.Lines.size());
  layout.SplitsWord = text.SplitsWord;
  // Starts at the top edge of the text, as y points up. Text 40 high in a box of 100 starts at
  // 100, 70 or 40 for top, middle or bottom.
  float bottom = layout.Size.Y + (box.Y - layout.Size.Y) * format.Anchor().Y;
  for (const TextLine& line : text.Lines) {
    // Must match the line heights summed in `Break`, or the block drifts from its anchor.
    bottom -= line.Size * scale * (LineAscent + LineDescent) * (line.Begin == 0 ? 1 : format.LineSpacing);
    const float baseline = bottom + line.Size * scale * LineDescent;
    float x = (box.X - line.Width * scale) * format.Anchor().X;
    for (size_t i = line.Begin; i < line.End; ++i) {
      const float width = breaker.Width(i) * scale;
      // Blanks and gaps only move `x` on; they leave no piece.
      if (items[i].Type != MarkupItem::Kind::Space && !IsCharacter(items[i], ' ')) {
        layout.Pieces.push_back({i, {x, baseline + items[i].Rise * scale}, width});
      }
      x += width;
    }
  }
  return layout;
}

}  // namespace engine
