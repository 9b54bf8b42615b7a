/*
 * Checks what canvases put into the draw list: scaling to the screen, sorting, fading, partial
 * fills and the shapes kept between frames. The tests spawn small trees, build a frame without
 * rendering it and read the vertices back. Red values serve as names for images, and the order of
 * the vertices shows the order of drawing. The last two tests change a tree step by step, so each
 * of their steps rests on the ones before it.
 */
#include "engine/ui/Canvas.h"

#include <functional>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CanvasTest : public support::EngineTest {
 protected:
  // The list is reused, so a reference taken from it is good only until the next call.
  const DrawList& Draw() {
    FrameBuilder().Build(_list);
    return _list;
  }

  // Sums the triangles, each half the cross product of two of its sides. The absolute value makes
  // the winding irrelevant, and overlapping shapes would count twice.
  float PaintedArea() {
    const DrawList& list = Draw();
    const auto corner = [&](size_t at) {
      const Vertex& vertex = list.Vertices()[list.Indices()[at]];
      return Vec2{vertex.X, vertex.Y};
    };
    float area = 0;
    for (size_t at = 0; at < list.Indices().size(); at += 3) {
      area += std::abs(Cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at))) / 2;
    }
    return area;
  }

 private:
  DrawList _list;
};

TEST_F(CanvasTest, AScreenCanvasKeepsItsWidthAndPlacesInPixels) {
  const auto canvas = Spawn(R"({"Components": [{"$type": "Canvas"}],
      "Children": [{"Name": "Corner", "Anchor": "top-right", "Position": [-100, -100]}]})");
  // The canvas is 1080 units wide on a screen of 540 pixels, so 100 units are 50 pixels: 540 - 50
  // = 490. At a width of 270 they are 25 pixels, giving 245, and the height becomes 630 * 4 =
  // 2520.
  EXPECT_EQ(canvas->Find("Corner")->WorldPosition().XY(), (Vec2{490, 910}));
  Screen::Resize({270, 630});
  RunFrames();
  EXPECT_EQ(canvas->LocalRect().Size(), (Vec2{1080, 2520}));
  EXPECT_EQ(canvas->Find("Corner")->WorldPosition().XY(), (Vec2{245, 605}));
}

TEST_F(CanvasTest, NestedCanvasesSortApartOrHideAndGroupsFadeThem) {
  Spawn(R"({"Components": [{"$type": "Canvas"}, {"$type": "CanvasGroup", "Alpha": 0.2}], "Children": [
      {"Name": "Lifted", "Size": 10, "Components": [{"$type": "Image", "Color": "#030000"},
                                  {"$type": "Canvas", "OverrideSorting": true, "SortingOrder": 2}]},
      {"Name": "Hidden", "Size": 10, "Components": [{"$type": "Image"}, {"$type": "Canvas", "Enabled": false}]},
      {"Name": "Plain", "Size": 10, "Components": [{"$type": "Image", "Color": "#010000"}]}]})");
  Spawn(
      R"({"Components": [{"$type": "Canvas", "SortingOrder": 1}, {"$type": "Image", "Color": "#020000"}]})");

  std::vector<std::pair<int, int>> redAndAlpha;
  const auto& vertices = Draw().Vertices();
  // Each image is four vertices of one tint, so the first of each four speaks for it.
  for (size_t at = 0; at < vertices.size(); at += 4)
    redAndAlpha.emplace_back(vertices[at].Tint[0], vertices[at].Tint[3]);
  // Plain is drawn first, then the second root, then Lifted, whose own order of 2 puts it above
  // both. Lifted still fades with the group it sits in, 0.2 * 255 = 51, and the disabled canvas
  // hides its own image.
  EXPECT_EQ(redAndAlpha, (std::vector<std::pair<int, int>>{{1, 51}, {2, 255}, {3, 51}}));
}

TEST_F(CanvasTest, AFilledImagePaintsItsShare) {
  const auto image = Spawn(R"({"Components": [{"$type": "Canvas"}],
      "Children": [{"Name": "Gauge", "Size": 200, "Components": [{"$type": "Image", "Type": "Filled"}]}]})")
                         ->GetInChildren<Image>();
  for (const auto method :
       {FillMethod::FromRight, FillMethod::FromTop, FillMethod::Clockwise, FillMethod::CounterClockwise}) {
    // An eighth of a turn cuts a triangle of 1250 from the 10000 square pixels, three quarters
    // leaves 7500, and 2 is held to 1.
    for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f, 2.0f}) {
      image->Fill = method;
      image->FillAmount = amount;
      EXPECT_NEAR(PaintedArea(), 10000 * Clamp01(amount), 1) << EnumName(method) << ' ' << amount;
    }
  }
}

// Images and labels keep their shapes from frame to frame. After each change, a tree that has been drawn
// all along must draw just as a twin, changed as much, does when it is drawn for the first time.
TEST_F(CanvasTest, KeptShapesGiveWayToEveryChange) {
  // The order puts the vertices of the kept tree, 0, ahead of those of its twin, 1, which lets the
  // frame be compared half against half.
  const auto spawn = [&](int order) {
    return Spawn(R"({"Components": [{"$type": "Canvas", "SortingOrder": )" + std::to_string(order) + R"(}],
        "Children": [{"Name": "Panel", "Size": [400, 300], "Components": [
          {"$type": "Image", "Sprite": "ui_button_green"}, {"$type": "CanvasGroup"}], "Children": [
            {"Name": "Words", "Size": [300, 100],
             "Components": [{"$type": "Label", "Text": "ab<sprite name=ui_dot>"}]}]}]})");
  };
  using Root = const Ref<SceneObject>&;
  const auto image = [](Root root) { return root->Find("Panel")->Get<Image>(); };
  const auto label = [](Root root) { return root->Find("Panel/Words")->Get<Label>(); };
  // The changes add up, so the order matters: hiding comes last, as nothing drawn would be left to
  // compare after it. Each change looks its target up by name and so works on either tree.
  const std::vector<std::pair<const char*, std::function<void(Root)>>> changes{
      {"nothing", [](Root) {}},
      {"image colour", [&](Root root) { image(root)->Color = Color::Hex(0xFF0000); }},
      {"image sprite", [&](Root root) { image(root)->Sprite = Sprite("ui_pill"); }},
      {"image fill",
       [&](Root root) {
         image(root)->Type = ImageType::Filled;
         image(root)->FillAmount = 0.5f;
       }},
      {"place", [](Root root) { root->Find("Panel")->SetPosition({30, -20, 0}); }},
      {"size", [](Root root) { root->Find("Panel")->SetSize({200, 300}); }},
      {"words", [&](Root root) { label(root)->SetText("abc"); }},
      {"label colour", [&](Root root) { label(root)->Color = Color::Hex(0x00FF00); }},
      {"outline", [&](Root root) { label(root)->Style().OutlineWidth = 4; }},
      {"shadow", [&](Root root) { label(root)->Style().Shadow = {2, -2}; }},
      {"group alpha", [](Root root) { root->Find("Panel")->Get<CanvasGroup>()->SetAlpha(0.5f); }},
      {"clip", [](Root root) { root->Find("Panel")->Add<RectClip>(); }},
      {"image material", [&](Root root) { image(root)->Material = Material({.Shader = Shader::Grey}); }},
      {"label hidden", [&](Root root) { label(root)->SetEnabled(false); }},
      {"image hidden", [](Root root) { root->Find("Panel")->SetActive(false); }},
  };

  const Ref<SceneObject> kept = spawn(0);
  // Without this draw the first change would meet a tree that has no shapes to keep yet.
  Draw();
  for (size_t step = 0; step < changes.size(); ++step) {
    SCOPED_TRACE(changes[step].first);
    changes[step].second(kept);
    const Ref<SceneObject> twin = spawn(1);
    // The twin takes all the changes so far before it is ever drawn, so nothing it shows can be
    // left over from an earlier state.
    for (size_t done = 0; done <= step; ++done) changes[done].second(twin);
    const std::vector<Vertex>& vertices = Draw().Vertices();
    // An odd count would mean that the two trees drew different amounts, and the halves would not
    // line up.
    ASSERT_EQ(vertices.size() % 2, 0u);
    const auto half = static_cast<ptrdiff_t>(vertices.size() / 2);
    const auto same = [](const Vertex& a, const Vertex& b) {
      return std::tie(a.X, a.Y, a.U, a.V, a.Tint, a.Slot, a.Shading, a.Additive, a.Dilation) ==
             std::tie(b.X, b.Y, b.U, b.V, b.Tint, b.Slot, b.Shading, b.Additive, b.Dilation);
    };
    EXPECT_TRUE(std::equal(vertices.begin(), vertices.begin() + half, vertices.begin() + half, same));
    // Only the kept tree and the newest twin may be in a frame, or the halves would mix.
    twin->SetActive(false);
  }
}

// The walks pass over the subtrees that hold nothing drawn, by counts that each change of the tree keeps.
// After each change, the frame shows the images, by their red, that are in sight.
TEST_F(CanvasTest, WhatTheTreeHoldsFollowsEveryChangeOfIt) {
  const auto first = Spawn(R"({"Name": "Holder", "Children": [{"Name": "First", "Components": [
      {"$type": "Canvas"}], "Children": [{"Name": "Empty", "Children": [{"Name": "Deeper"}]}]}]})")
                         ->Find("First");
  const auto second = Spawn(R"({"Name": "Second", "Components": [{"$type": "Canvas", "SortingOrder": 1}],
      "Children": [{"Name": "Other", "Size": 10, "Components": [{"$type": "Image", "Color": "#050000"}]}]})");
  const auto later = Spawn(R"({"Name": "Later"})");
  const auto empty = first->Find("Empty");
  // The number becomes one hexadecimal digit of the colour, 2 giving #020000, so it must stay
  // between 0 and 9.
  const auto image = [&](int red, const Ref<SceneObject>& parent, const std::string& extra = "") {
    return Spawn(R"({"Name": "Born", "Size": 10, "Components": [{"$type": "Image", "Color": "#0)" +
                     std::to_string(red) + R"(0000"})" + extra + "]}",
                 parent);
  };
  // Filled by the steps below, which capture them by reference, and used again by later steps.
  Ref<SceneObject> born, lifted;
  // Each step holds a name, a change, and the reds then expected in drawing order. A parent is
  // drawn before its children: once Other, 5, hangs below Deeper, 1, it comes ahead of the later
  // sibling Born, 2.
  const std::vector<std::tuple<const char*, std::function<void()>, std::vector<int>>> steps{
      {"nothing", [] {}, {5}},
      {"an image added below",
       [&] {
         empty->Find("Deeper")->SetSize({10, 10});
         empty->Find("Deeper")->Add<Image>()->Color = Color::Hex(0x010000);
       },
       {1, 5}},
      {"an object born below", [&] { born = image(2, empty); }, {1, 2, 5}},
      {"a branch switched off", [&] { empty->SetActive(false); }, {5}},
      {"and on", [&] { empty->SetActive(true); }, {1, 2, 5}},
      {"a canvas moved below an empty root", [&] { second->SetParent(later, Keep::LocalPlace); }, {1, 2, 5}},
      {"an image moved to the other canvas",
       [&] { second->Find("Other")->SetParent(empty->Find("Deeper"), Keep::LocalPlace); },
       {1, 5, 2}},
      {"a canvas that sorts apart moved below",
       [&] {
         // Hung deep inside the first canvas, it is still drawn last because of its own sorting
         // order.
         lifted = image(3, {}, R"(, {"$type": "Canvas", "OverrideSorting": true, "SortingOrder": 2})");
         lifted->SetParent(born, Keep::LocalPlace);
       },
       {1, 5, 2, 3}},
      {"an image destroyed above another",
       [&] {
         // Only the component goes. The object stays, and so does the image of its child, 5.
         DestroyComponent(empty->Find("Deeper")->Get<Image>());
         RunFrames();
       },
       {5, 2, 3}},
      {"a branch destroyed",
       [&] {
         // The lifted canvas is a child of this branch and goes with it, so 2 and 3 vanish
         // together.
         Destroy(born);
         RunFrames();
       },
       {5}},
      {"an image added above", [&] { image(4, first); }, {5, 4}},
  };
  for (const auto& [name, change, reds] : steps) {
    SCOPED_TRACE(name);
    change();
    std::vector<int> drawn;
    const auto& vertices = Draw().Vertices();
    for (size_t at = 0; at < vertices.size(); at += 4) drawn.push_back(vertices[at].Tint[0]);
    EXPECT_EQ(drawn, reds);
  }
}

}  // namespace
}  // namespace engine
