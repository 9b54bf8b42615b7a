/*
 * Spawns layout groups, fitters and safe area components from JSON and compares the resulting
 * rectangles with worked out ones. Group and AddChild build a container with equal children, and
 * Inset turns world rectangles into distances from the group's top left corner. Some cases call
 * Rebuild for an immediate layout, and others run frames to see what the components do by
 * themselves.
 */
#include "app/Game.h"
#include "core/layout/VerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "support/EngineTest.h"

namespace moonmill {
namespace {

using engine::Vec2;

class LayoutTest : public support::EngineTest {
 protected:
  LayoutTest() { RegisterTypes(); }

  // A group whose top left corner is the origin, with children that are, and prefer to be, 50 by 50.
  engine::Ref<LayoutGroup> Group(const std::string& component, Vec2 size, int children) {
    // The component text is pasted in after the type key, so it starts with the quoted type and
    // may go on with further fields.
    const auto group = Spawn(R"({"Pivot": [0, 1], "Components": [{"$type": )" + component + "}]}");
    group->SetSize(size);
    for (int index = 0; index < children; ++index) AddChild(group);
    return group->Get<LayoutGroup>();
  }

  engine::Ref<engine::SceneObject> AddChild(engine::Ref<engine::SceneObject> group) {
    return Spawn(R"({"Size": 50, "Components": [
        {"$type": "LayoutElement", "MinWidth": 10, "PreferredWidth": 50, "PreferredHeight": 50}]})",
                 group);
  }

  // From the group's left and top edges.
  static Vec2 Inset(const engine::SceneObject& child) {
    // World y grows upwards, so it is negated to make insets grow downwards.
    return {child.WorldRect().Min.X, -child.WorldRect().Max.Y};
  }
};

// Rows: 300 less two gaps of 10 leaves 280, or 93.33 for each of three children. At 110 the share
// is 30, between the minimum of 10 and the preferred 50. Uncontrolled children keep their 50, take
// 170 in all and start at (300 - 170) / 2 = 65. In the column, padding leaves 100 - 5 - 15 = 80 of
// the width.
TEST_F(LayoutTest, PlacesChildren) {
  // Grids: three cells of 100 with two gaps need 320, so 350 holds three in a row. With two rows,
  // the 200 by 200 block is centred in 400, and filling starts at its lower right cell, goes up
  // and then moves left. A constraint count of 0 acts like 1.
  const struct {
    std::string Component;
    Vec2 Size;
    // The number of insets is also the number of children that are made.
    std::vector<Vec2> Insets;
    Vec2 ChildSize;
  } cases[] = {
      {R"("HorizontalLayoutGroup", "Spacing": 10)",
       {300, 80},
       {{0, 0}, {103.33f, 0}, {206.67f, 0}},
       {93.33f, 80}},
      {R"("HorizontalLayoutGroup", "Spacing": 10)", {110, 80}, {{0, 0}, {40, 0}, {80, 0}}, {30, 80}},
      {R"("HorizontalLayoutGroup", "Spacing": 10, "ChildAlignment": "LowerCenter", "ChildForceExpandWidth": false,
          "ChildControlWidth": false, "ChildControlHeight": false)",
       {300, 80},
       {{65, 30}, {125, 30}, {185, 30}},
       {50, 50}},
      {R"("VerticalLayoutGroup", "Padding": {"Left": 5, "Right": 15, "Top": 20}, "ChildForceExpandHeight": false)",
       {100, 300},
       {{5, 20}, {5, 70}},
       {80, 50}},
      {R"("GridLayoutGroup", "Spacing": 10)",
       {350, 350},
       {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}, {220, 110}, {0, 220}},
       {100, 100}},
      {R"("GridLayoutGroup", "Constraint": "FixedRowCount", "StartAxis": "Vertical", "StartCorner": "LowerRight",
          "ChildAlignment": "MiddleCenter")",
       {400, 400},
       {{200, 200}, {200, 100}, {100, 200}},
       {100, 100}},
      {R"("GridLayoutGroup", "Constraint": "FixedColumnCount", "ConstraintCount": 0)",
       {400, 400},
       {{0, 0}, {0, 100}},
       {100, 100}},
  };
  for (const auto& [component, size, insets, childSize] : cases) {
    const auto group = Group(component, size, static_cast<int>(insets.size()));
    group->Rebuild();
    for (int index = 0; index < std::ssize(insets); ++index) {
      const engine::SceneObject& child = group->Object().Child(index);
      EXPECT_LT(Distance(Inset(child), insets[index]), 0.01f) << component << " child " << index;
      EXPECT_LT(Distance(child.Size(), childSize), 0.01f) << component << " child " << index;
    }
  }
}

TEST_F(LayoutTest, LaysOutOnlyAfterEnablingAndOnRebuildAndSkipsAbsentChildren) {
  const auto group = Group(R"("VerticalLayoutGroup", "ChildForceExpandHeight": false)", {100, 500}, 4);
  engine::SceneObject& last = group->Object().Child(3);
  RunFrames(2);
  EXPECT_EQ(Inset(last).Y, 150);

  // The children are picked by index before the new one goes in front, because that shifts every
  // index. None of these changes moves anything until Rebuild is called.
  group.As<VerticalLayoutGroup>()->Spacing = 10;
  group->Object().Child(0).SetActive(false);
  group->Object().Child(1).Get<engine::LayoutElement>()->IgnoreLayout = true;
  AddChild(group->Object())->SetAsFirstSibling();
  RunFrames(2);
  EXPECT_EQ(Inset(last).Y, 150);
  group->Rebuild();
  // The hidden and the ignored child take no room. The new child and the third one stand before
  // the last: 2 * (50 + 10) = 120.
  EXPECT_EQ(Inset(last).Y, 120);
}

TEST_F(LayoutTest, AFittedColumnFollowsTheTextThatWrapsInIt) {
  const auto column = Spawn(R"({"Size": [300, 0],
      "Components": [{"$type": "VerticalLayoutGroup"}, {"$type": "SizeFitter", "VerticalFit": "PreferredSize"}],
      "Children": [{"Name": "Text", "Components": [{"$type": "Label", "Text": "One line"}]}]})");
  RunFrames(2);
  const float oneLine = column->Size().Y;
  EXPECT_GT(oneLine, 30);
  column->GetInChildren<engine::Label>()->SetText("Far too many words to stay on one narrow line");
  // One frame must be enough for the text to wrap and the column to grow, without a call to
  // Rebuild.
  RunFrames();
  EXPECT_GT(column->Size().Y, 2 * oneLine);
}

TEST_F(LayoutTest, ARowMakesRoomAtOnceForALabelThatFitsItself) {
  // The row doesn't control its children's sizes, so the price's width comes from its own fitter.
  // The row has to place the icon after that fitting, within the same frame.
  const auto row = Group(R"("HorizontalLayoutGroup", "ChildControlWidth": false, "ChildControlHeight": false,
      "ChildForceExpandWidth": false)",
                         {900, 50}, 0);
  const auto price = Spawn(
      R"({"Components": [{"$type": "Label"}, {"$type": "SizeFitter", "HorizontalFit": "PreferredSize"}]})",
      row->Object());
  const auto icon = AddChild(row->Object());
  RunFrames(2);
  price->Get<engine::Label>()->SetText("12,500");
  RunFrames();
  EXPECT_GT(price->Size().X, 50);
  EXPECT_EQ(Inset(*icon).X, price->Size().X);
}

TEST_F(LayoutTest, TheSafeAreaShrinksAndItsBorderGrowsBack) {
  engine::Screen::Resize({1080, 2340});
  const auto border = Spawn(R"({"Components": [{"$type": "SafeAreaBorder", "SafeAreaContent": "Inner"}],
      "Children": [{"Name": "Inner"}]})");
  const auto topOnly = Spawn(R"({"Components": [{"$type": "SafeAreaBorder", "Down": false}]})");
  const auto both = Spawn(R"({"Components": [{"$type": "SafeArea"}]})");
  const auto sidesOnly = Spawn(R"({"Components": [{"$type": "SafeArea", "ConformY": false}]})");
  RunFrames();
  // The rectangle is given by its two corners, so 117 units are lost at the bottom and 2340 - 2106
  // = 234 at the top. As anchors that is 117 / 2340 = 0.05 and 2106 / 2340 = 0.9.
  engine::Screen::SetSafeArea({{0, 117}, {1080, 2106}});
  RunFrames();

  EXPECT_EQ(both->Anchors(), (engine::Rect{{0, 0.05f}, {1, 0.9f}}));
  EXPECT_EQ(sidesOnly->Anchors(), (engine::Rect{{0, 0}, {1, 1}}));
  // The border grows by both insets, 117 + 234 = 351, and moves up by half their difference, 58.5.
  // Inner gets the opposite values, which bring it back to the area before the growth.
  EXPECT_EQ(border->Size(), (Vec2{0, 351}));
  EXPECT_EQ(border->Position().Y, 58.5f);
  EXPECT_EQ(border->Find("Inner")->Size(), (Vec2{0, -351}));
  EXPECT_EQ(border->Find("Inner")->Position().Y, -58.5f);
  EXPECT_EQ(topOnly->Position().Y, 234);
}

}  // namespace
}  // namespace moonmill
