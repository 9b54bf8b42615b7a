/*
 * Checks how markup becomes a list of characters, sprites and gaps, and how a text block breaks,
 * shrinks and aligns its text in a given box. The widths for wrapping and shrinking come from the
 * block's own Measure, so those tests do not depend on the numbers of a font.
 */
#include <gtest/gtest.h>

#include "engine/text/TextBlock.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Characters as they are, sprites as [name] and gaps as _.
std::string Spelled(std::string_view markup) {
  std::string text;
  for (const MarkupItem& item : ParseMarkup(markup, 40)) {
    if (item.Type == MarkupItem::Kind::Sprite) text += "[" + item.SpriteName + "]";
    if (item.Type == MarkupItem::Kind::Space) text += "_";
    if (item.Type == MarkupItem::Kind::Character)
      text += item.Code < 128 ? static_cast<char>(item.Code) : '#';
  }
  return text;
}

TEST(Markup, TakesTagsAndLeavesAllElse) {
  // A closing tag with nothing to close is dropped, while a tag with a bad value stays as text. In
  // the last case a two-byte character, a three-byte one and a cut-off one give one item each.
  const std::pair<const char*, const char*> cases[] = {
      {"<sprite name=points>5", "[points]5"},
      {"<sprite name=\"cards\">3+<space=-6px>9", "[cards]3+_9"},
      {"a</voffset></size></color>b", "ab"},
      {"1 < 2 <size=9>> 0", "1 < 2 > 0"},
      {"<size=big><color=#12><size=nan><wave=1><size=", "<size=big><color=#12><size=nan><wave=1><size="},
      {"\xC3\xA9\xE2\x82\xAC\xE2\x82", "###"},
  };
  for (const auto& [markup, expected] : cases) EXPECT_EQ(Spelled(markup), expected) << markup;
}

TEST(Markup, NestedTagsCloseInTurn) {
  const auto items =
      ParseMarkup("<size=50%><color=#FF000080>a<size=70><voffset=-9px>b</size></color>c</size>d", 40);
  ASSERT_EQ(items.size(), 4u);
  // The 50% is taken of the base size 40, and each closing tag returns to the size before it. The
  // voffset is never closed, so it still holds for the last letter.
  EXPECT_EQ((std::vector{items[0].Size, items[1].Size, items[2].Size, items[3].Size}),
            (std::vector<float>{20, 70, 20, 40}));
  EXPECT_EQ(items[1].Tint, (Color{1, 0, 0, 128.0f / 255}));
  EXPECT_FALSE(items[2].Tint);
  EXPECT_EQ(items[3].Rise, -9);
}

using TextLayoutTest = support::EngineTest;

TEST_F(TextLayoutTest, WrapsAtSpacesAndHoldsItsOwnMeasure) {
  TextBlock text;
  text.SetText("moon mill");
  const Vec2 oneLine = text.Measure();
  EXPECT_EQ(text.LayOut(oneLine).LineCount, 1);

  const TextLayout wrapped = text.LayOut({oneLine.X - 1, 500});
  EXPECT_EQ(wrapped.LineCount, 2);
  EXPECT_FALSE(wrapped.SplitsWord);
  text.SetText("moon\nmill");
  EXPECT_EQ(text.Measure(), wrapped.Size);

  // With no width each letter gets a line of its own, and the break takes none: 4 + 4. Without
  // wrapping only the line break in the text counts.
  EXPECT_EQ(text.LayOut({0, 0}).LineCount, 8);
  text.Style.Wrap = false;
  EXPECT_EQ(text.LayOut({0, 0}).LineCount, 2);
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
  TextBlock text;
  text.SetText("<sprite name=ui_circle>Legendary");
  text.Style.MinFontSize = 10;
  const float width = text.Measure().X;
  const TextLayout fitted = text.LayOut({width / 2, 500});
  EXPECT_EQ(fitted.LineCount, 1);
  EXPECT_NEAR(fitted.Scale, 0.5f, 0.01f);
  EXPECT_LE(fitted.Size.X, width / 2 + 0.01f);
  // The scale stops at the smallest font size, here 10 of 40, even though the text still does not
  // fit.
  EXPECT_EQ(text.LayOut({1, 1}).Scale, 0.25f);
}

TEST_F(TextLayoutTest, KeepsToTheChosenCorner) {
  TextBlock text;
  text.SetText("ab ");
  text.Style.Align = TextAlign::Right;
  text.Style.VerticalAlign = TextVerticalAlign::Top;
  const TextLayout::Piece last = text.LayOut({300, 200}).Pieces.back();
  EXPECT_NEAR(last.Pen.X + last.Width, 300, 0.01f);
  EXPECT_NEAR(last.Pen.Y, 200 - text.Style.FontSize, 5);
}

}  // namespace
}  // namespace engine
