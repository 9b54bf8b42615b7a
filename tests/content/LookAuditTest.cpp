/*
 * Builds small screens from JSON and compares what drive::AuditScreen reports about them with the
 * expected lines. A case spawns its objects under one shared canvas through Put, which lets two
 * frames pass, and then reads the report through Findings. Cases that must stay silent stand
 * beside ones that must be reported, so both missed and needless findings show up. Sibling order
 * matters throughout, because a later object is drawn over an earlier one.
 */
#include <gmock/gmock.h>

#include "drive/audit/Audit.h"
#include "engine/ui/Localization.h"
#include "support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

// A screen of the reference size, so that units are pixels, with whatever a case puts on it.
class LookAuditTest : public support::EngineTest {
 protected:
  // The screen gets its size before the canvas is spawned on it. Positions in the cases count from
  // the centre, so the visible range is -540 to 540 across and -960 to 960 up.
  LookAuditTest() {
    engine::Screen::Resize({1080, 1920});
    Canvas = Spawn(R"({"Name": "Screen", "Components": [{"$type": "Canvas"}]})");
  }

  Ref<SceneObject> Put(const std::string& json) {
    const Ref<SceneObject> object = Spawn(json, Canvas);
    RunFrames(2);
    return object;
  }

  // Keeps the audit's own order, which the ElementsAre checks below rely on.
  std::vector<std::string> Findings() {
    std::vector<std::string> lines;
    for (const drive::Finding& finding : drive::AuditScreen()) lines.push_back(finding.Line());
    return lines;
  }

  Ref<SceneObject> Canvas;
};

// The three boxes span y 160 to 240, -40 to 40 and -260 to -140, so none touches another. The
// price ends in a zero but is 120, so it must not count as an amount of nothing.
TEST_F(LookAuditTest, FitAndSpacedTextPasses) {
  Put(R"({"Name": "Title", "Position": [0, 200], "Size": [600, 80],
          "Components": [{"$type": "Label", "Text": "Daily Rewards", "FontSize": 48}]})");
  Put(R"({"Name": "Price", "Position": [0, 0], "Size": [300, 80],
          "Components": [{"$type": "Label", "Text": "<sprite name=ui_dot>120", "FontSize": 40}]})");
  Put(R"({"Name": "Buy", "Position": [0, -200], "Size": [300, 120],
          "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  EXPECT_THAT(Findings(), IsEmpty());
}

TEST_F(LookAuditTest, NamesEachTextThatBreaksARule) {
  struct Case {
    std::string Object, Finding;
  };
  // Each object breaks one rule and keeps the others. Edge is centred at 560 and 300 wide, so it
  // spans 410 to 710 while the screen ends at 540. Narrow turns wrapping off, so its word can't
  // move to a second line. The finding for Free quotes the text without its sprite tag.
  const std::vector<Case> cases{
      {R"({"Name": "Tiny", "Size": [400, 80], "Components": [{"$type": "Label", "Text": "Fine print", "FontSize": 24}]})",
       "Screen/Tiny: text 24 units high, under 32"},
      {R"({"Name": "Narrow", "Size": [100, 60], "Components": [{"$type": "Label", "Text": "Unbreakable", "FontSize": 40, "Wrap": false}]})",
       "Screen/Narrow: runs out of its box"},
      {R"({"Name": "Free", "Size": [300, 80], "Components": [{"$type": "Label", "Text": "Unlock <sprite name=ui_dot>0", "FontSize": 40}]})",
       "Screen/Free: shows an amount of nothing: Unlock 0"},
      {R"({"Name": "Locked", "Size": [300, 80], "Components": [{"$type": "Label", "Text": "x0", "FontSize": 40}]})",
       "Screen/Locked: shows an amount of nothing: x0"},
      {R"({"Name": "Edge", "Position": [560, 0], "Size": [300, 80], "Components": [{"$type": "Label", "Text": "Halfway", "FontSize": 40}]})",
       "Screen/Edge: cut off by the screen's edge"},
  };
  for (const Case& each : cases) {
    const Ref<SceneObject> object = Put(each.Object);
    const std::vector<std::string> findings = Findings();
    // Stops the test on any other count, since findings[0] below needs an element. Printing all
    // findings shows which extra rule was hit.
    ASSERT_EQ(findings.size(), 1u) << each.Object << testing::PrintToString(findings);
    EXPECT_THAT(findings[0], testing::StartsWith(each.Finding));
    // The object has to be gone before the next case, or its finding would be counted there too.
    engine::Destroy(object);
    RunFrames();
  }
}

TEST_F(LookAuditTest, TextOverTextIsFoundUnlessAPanelLiesBetween) {
  Put(R"({"Name": "Below", "Size": [400, 80], "Components": [{"$type": "Label", "Text": "Starlight", "FontSize": 48}]})");
  const Ref<SceneObject> above = Put(
      R"({"Name": "Above", "Position": [20, 10], "Size": [400, 80], "Components": [{"$type": "Label", "Text": "Coins", "FontSize": 48}]})");
  EXPECT_THAT(Findings(), ElementsAre("Screen/Above: over the text of Screen/Below"));

  // Above is removed and put again after Panel, so the order from the back becomes Below, Panel,
  // Above. The 800 by 400 panel covers the whole of Below, and nothing of its text is left to
  // collide with.
  engine::Destroy(above);
  RunFrames();
  Put(R"({"Name": "Panel", "Size": [800, 400], "Components": [{"$type": "Image"}]})");
  Put(R"({"Name": "Above", "Position": [20, 10], "Size": [400, 80], "Components": [{"$type": "Label", "Text": "Coins", "FontSize": 48}]})");
  EXPECT_THAT(Findings(), IsEmpty());
}

TEST_F(LookAuditTest, TextClippedByAMaskIsFound) {
  // The mask shows x from -100 to 100, while its child is 400 wide and the text at size 40 needs
  // more than the 200 left visible.
  Put(R"({"Name": "Window", "Size": [200, 60], "Components": [{"$type": "RectClip"}],
          "Children": [{"Name": "Inside", "Size": [400, 60], "Components": [{"$type": "Label", "Text": "Much too long", "FontSize": 40}]}]})");
  EXPECT_THAT(Findings(), ElementsAre("Screen/Window/Inside: cut off by the mask of Screen/Window"));
}

TEST_F(LookAuditTest, ARawKeyIsFound) {
  ASSERT_TRUE(engine::Localization::Load("Key,English\nShop_Buy,Buy now\n"));
  // The label's text is itself a key of the table just loaded, so the player would read Shop_Buy
  // instead of Buy now.
  Put(R"({"Name": "Raw", "Size": [400, 80], "Components": [{"$type": "Label", "Text": "Shop_Buy", "FontSize": 40}]})");
  EXPECT_THAT(Findings(), ElementsAre("Screen/Raw: shows the raw key Shop_Buy"));
}

TEST_F(LookAuditTest, TapTargetsAreBigEnoughReachableAndInTheSafeArea) {
  Put(R"({"Name": "Small", "Position": [-300, 0], "Size": [80, 80], "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  // Padding counts on both sides: 80 + 2 * 8 = 96, which just meets the limit, so Padded passes
  // where Small fails.
  Put(R"({"Name": "Padded", "Position": [300, 0], "Size": [80, 80], "Components": [{"$type": "Image", "HitPadding": 8}, {"$type": "Button"}]})");
  EXPECT_THAT(Findings(), ElementsAre("Screen/Small: tap target 80x80 units, under 96"));

  // The safe area now ends at y 1800 of 1920. Notched is centred at 960 + 880 = 1840 and spans
  // 1780 to 1900, so it crosses that edge. Small is still on the screen, hence Contains instead of
  // ElementsAre.
  engine::Screen::SetSafeArea({{0, 0}, {1080, 1800}});
  Put(R"({"Name": "Notched", "Position": [0, 880], "Size": [200, 120], "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  EXPECT_THAT(Findings(), testing::Contains("Screen/Notched: reaches outside the safe area"));
}

TEST_F(LookAuditTest, WhatADimmingHidesMustNotBeTappable) {
  Put(R"({"Name": "Behind", "Position": [0, -400], "Size": [300, 120], "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  // Dim isn't a raycast target, so touches pass through it to Behind. Close comes after Dim and is
  // drawn over it, so it must not be reported.
  Put(R"({"Name": "Dialog", "Anchor": "fill", "Children": [
           {"Name": "Dim", "Anchor": "fill", "Components": [{"$type": "Image", "Color": "#1B1740A6", "RaycastTarget": false}]},
           {"Name": "Close", "Size": [120, 120], "Components": [{"$type": "Image"}, {"$type": "Button"}]}]})");
  EXPECT_THAT(Findings(), ElementsAre("Screen/Behind: can be tapped under the dimming Screen/Dialog/Dim"));
}

// The calendar over a price of the floor, which scrolls under the interface; a bar between them hides it
// there.
TEST_F(LookAuditTest, AButtonOverTheScrollingFloorIsFoundUnlessABarHidesIt) {
  // Half a height of 9.6 makes 19.2 world units for 1920 pixels, or 100 pixels a unit. With the
  // floor's scale of 0.01, one floor unit is one pixel, and both canvases can be compared
  // directly.
  Spawn(R"({"Name": "Eye", "Tag": "MainCamera", "Position": [0, 0, -10],
            "Components": [{"$type": "Camera", "Orthographic": true, "OrthographicSize": 9.6}]})");
  Spawn(R"({"Name": "Floor", "Scale": 0.01, "Components": [{"$type": "Canvas", "Mode": "World"}],
            "Children": [
              {"Name": "Price", "Size": [300, 80], "Components": [{"$type": "Label", "Text": "131", "FontSize": 48}]},
              {"Name": "Buy", "Position": [0, -300], "Size": [300, 120],
               "Components": [{"$type": "Image"}, {"$type": "Button"}]}]})");
  // Calendar spans x 40 to 160 and y -60 to 60, over Price. Amount spans x -200 to 0 and y -350 to
  // -250, over Buy.
  const Ref<SceneObject> calendar = Put(
      R"({"Name": "Calendar", "Position": [100, 0], "Size": [120, 120], "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  const Ref<SceneObject> amount = Put(
      R"({"Name": "Amount", "Position": [-100, -300], "Size": [200, 100], "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  // Amount is listed first although it was put last, so the report doesn't follow the order of
  // placing.
  EXPECT_THAT(Findings(), ElementsAre("Screen/Amount: lies over Floor/Buy, which scrolls under it",
                                      "Screen/Calendar: lies over Floor/Price, which scrolls under it"));

  // Both buttons go first, so that the new Calendar comes after Shelf and lies on it. Shelf spans
  // y -400 to 100, which hides Price and Buy alike.
  engine::Destroy(calendar);
  engine::Destroy(amount);
  RunFrames();
  Put(R"({"Name": "Shelf", "Position": [0, -150], "Size": [1080, 500], "Components": [{"$type": "Image"}]})");
  Put(R"({"Name": "Calendar", "Position": [100, 0], "Size": [120, 120], "Components": [{"$type": "Image"}, {"$type": "Button"}]})");
  EXPECT_THAT(Findings(), IsEmpty());
}

}  // namespace
