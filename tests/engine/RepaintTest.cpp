#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Damage.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The screen is 100 pixels square and shows the world from -5 to 5, ten pixels a unit.
class RepaintTest : public support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Resize({Side, Side});
    Spawn(R"({"Position": [0, 0, -10], "Components": [{"$type": "Camera", "Orthographic": true}]})");
  }

  Ref<SpriteRenderer> Square(Vec2 position, float size, uint32_t rgb) {
    const auto square = SceneObject::Create("Square")->Add<SpriteRenderer>();
    square->Object().SetPosition({position.X, position.Y, 0});
    square->Sprite = Sprite("ui_white");
    square->SetSize({size, size});
    square->Color = Color::Hex(rgb);
    return square;
  }

  // A picture that no frame paints, by default in the bottom left corner.
  static void Scribble(PixelRect area = {0, 0, Corner, Corner}) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.X, area.Y, area.Width, area.Height);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  static uint32_t Pixel(const std::vector<uint8_t>& pixels, int x, int yFromTop, int width = Side) {
    const uint8_t* pixel = &pixels[(yFromTop * width + x) * 4];
    return static_cast<uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
  }

  // What the renderer painted is what a fresh whole frame paints, except in the scribbled corner, which it
  // left, and in `alsoLeft` (from the bottom left), where nothing changed either. A narrower viewport leaves
  // the corner beside it.
  static void ExpectAsAWholeFrameBesideTheCorner(const Renderer& renderer, const PixelRect& viewport = Whole,
                                                 PixelRect alsoLeft = {}) {
    const std::vector<uint8_t> painted = renderer.ReadPixels();
    const int left = viewport == Whole ? Corner : 0;
    if (viewport == Whole)
      EXPECT_EQ(Pixel(painted, 0, Side - 1), 0xFF00FFu) << "the corner is left as it was";
    Renderer whole;
    ASSERT_TRUE(whole.DrawFrame(viewport));
    const std::vector<uint8_t> expected = whole.ReadPixels();
    for (int y = 0; y < viewport.Height; ++y) {
      for (int x = left; x < viewport.Width; ++x) {
        const int up = viewport.Height - 1 - y;
        const bool kept = x >= alsoLeft.X && x < alsoLeft.X + alsoLeft.Width && up >= alsoLeft.Y &&
                          up < alsoLeft.Y + alsoLeft.Height;
        ASSERT_EQ(Pixel(painted, x, y, viewport.Width),
                  kept ? 0xFF00FFu : Pixel(expected, x, y, viewport.Width))
            << x << ", " << y;
      }
    }
  }

  static constexpr int Side = 100, Corner = 10;
  static constexpr PixelRect Whole = {0, 0, Side, Side};
  OffscreenContext _context{Side, Side};
};

// Each change paints the part of the picture that it touches, and that part is what a whole frame would
// paint.
TEST_F(RepaintTest, AChangePaintsOnlyWhereItWasAndIsAndAsAWholeFrameWould) {
  struct Case {
    const char* Name;
    std::function<void(SpriteRenderer&, SpriteRenderer&)> Change;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"moved", [](SpriteRenderer& moving, SpriteRenderer&) { moving.Object().SetPosition({1, 1, 0}); }},
           {"recoloured",
            [](SpriteRenderer& moving, SpriteRenderer&) { moving.Color = Color::Hex(0x0000FF); }},
           {"hidden", [](SpriteRenderer& moving, SpriteRenderer&) { moving.Object().SetActive(false); }},
           {"put beneath", [](SpriteRenderer& moving, SpriteRenderer&) { moving.SortingOrder = -1; }},
           {"a new one", [this](SpriteRenderer&, SpriteRenderer&) { Square({2, 2}, 1, 0xFFFF00); }}}) {
    SCOPED_TRACE(test.Name);
    const auto still = Square({0, 0}, 3, 0x00FF00);
    const auto moving = Square({-1, -1}, 2, 0xFF0000);
    Renderer renderer;
    EXPECT_TRUE(renderer.DrawFrame(Whole, 1));
    Scribble();
    EXPECT_FALSE(renderer.DrawFrame(Whole, 1)) << "nothing changed";
    test.Change(*moving, *still);
    EXPECT_TRUE(renderer.DrawFrame(Whole, 1));
    ExpectAsAWholeFrameBesideTheCorner(renderer);
    for (const auto& object : {still, moving}) object->Object().SetActive(false);
    Scribble();
  }
}

// A shape of a call that jumps across the screen, or that the call gains or loses, counts only where it was
// and where it is: neither what lies between nor the rest of the call.
TEST_F(RepaintTest, AShapeThatJumpsComesOrGoesCountsOnlyWhereItWasAndIs) {
  using Squares = std::vector<Ref<SpriteRenderer>>;
  struct Case {
    const char* Name;
    std::function<void(Squares&)> Change;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"jumped", [](Squares& squares) { squares.back()->Object().SetPosition({4, -4, 0}); }},
           {"gone", [](Squares& squares) { squares.back()->Object().SetActive(false); }},
           {"a new one", [this](Squares& squares) { squares.push_back(Square({4, -4}, 1, 0xFF0000)); }}}) {
    SCOPED_TRACE(test.Name);
    // One call of three squares in the other corners.
    Squares squares = {Square({-4, -4}, 1, 0xFF0000), Square({4, 4}, 1, 0xFF0000),
                       Square({-4, 4}, 1, 0xFF0000)};
    Damage damage;
    const auto damaged = [&] {
      DrawList list;
      FrameBuilder().Build(list);
      float pixels = 0;
      const DamagedArea area = damage.Compare(list, {});
      for (const Rect& rect : area.Rectangles()) pixels += rect.Width() * rect.Height();
      return pixels;
    };
    damaged();
    test.Change(squares);
    // A square is ten pixels a side.
    EXPECT_LE(damaged(), 200);
    for (const auto& square : squares) square->Object().SetActive(false);
  }
}

// A frame painted whole joins the calls of one picture, and so does a part painted after it, which leaves the
// rest as the whole frame drew it.
TEST_F(RepaintTest, APartPaintedAfterJoinedCallsIsWhatAWholeFrameWouldPaint) {
  int order = 0;
  const auto shape = [&](Vec2 place, const char* sprite, uint32_t rgb) {
    const auto square = Square(place, 2, rgb);
    square->Sprite = Sprite(sprite);
    square->SortingOrder = order++;
    return square;
  };
  // Two rows, each a panel with a word on it.
  shape({-3, 3}, "ui_white", 0xFF0000);
  shape({-3, 3}, "Donut_1", 0xFFFFFF);
  shape({3, 3}, "ui_white", 0xFF0000);
  const auto word = shape({3, 3}, "Donut_1", 0xFFFFFF);
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  EXPECT_LE(renderer.DrawCalls(), 2);
  Scribble();
  word->Object().SetPosition({3, 2.5f, 0});
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  ExpectAsAWholeFrameBesideTheCorner(renderer);
}

// What stands still beneath a moving square is put back from a kept picture, with the mask that the square is
// drawn in among it, and a change in it has the picture drawn again: each frame is what a whole one paints,
// in the whole window and in a viewport with bars beside it.
TEST_F(RepaintTest, TheStillBeginningIsPutBackAsAWholeFrameWouldPaintIt) {
  struct Case {
    const char* Name;
    std::function<void(SpriteRenderer&)> Change;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"nothing beneath", [](SpriteRenderer&) {}},
           {"recoloured", [](SpriteRenderer& beneath) { beneath.Color = Color::Hex(0x0000FF, 0.5f); }},
           {"moved", [](SpriteRenderer& beneath) { beneath.Object().SetPosition({1, 0, 0}); }},
           {"hidden", [](SpriteRenderer& beneath) { beneath.Object().SetActive(false); }}}) {
    for (const PixelRect viewport : {Whole, PixelRect{20, 0, 60, 100}}) {
      SCOPED_TRACE(test.Name);
      SCOPED_TRACE(viewport.X);
      const auto ground = Square({0, 0}, 8, 0x204060);
      ground->Sprite = Sprite("ui_circle");
      const auto beneath = Square({-1, 0}, 6, 0x00FF00);
      beneath->Color.A = 0.6f;
      // From another atlas, so drawn in a call of its own.
      beneath->Sprite = Sprite("Donut_1");
      const auto masked = Square({0, 0}, 8, 0xFFFF00);
      masked->Masking = MaskInteraction::Inside;
      const Ref<SceneObject> mask =
          Spawn(R"({"Position": [1, 1, 0], "Components": [{"$type": "SpriteMask", "Sprite": "ui_circle"}]})");
      // Large enough that the picture is worth keeping.
      const auto moving = Square({-3, -3}, 5, 0xFF0000);
      moving->SortingOrder = 1;
      moving->Masking = MaskInteraction::Inside;
      Renderer renderer;
      for (int frame = 0; frame < 40; ++frame) {
        SCOPED_TRACE(frame);
        if (frame == 35) test.Change(*beneath);
        moving->Object().SetPosition({-3 + 0.1f * static_cast<float>(frame), 1, 0});
        ASSERT_TRUE(renderer.DrawFrame(viewport, 1));
        if (frame > 0) ExpectAsAWholeFrameBesideTheCorner(renderer, viewport);
        Scribble();
        // Once it stood still for half a second, it is one copy, which clears the parts' stencil as it
        // draws, and only the mask and the moving square are drawn.
        if (frame == 34) EXPECT_LE(renderer.DrawCalls(), 3);
      }
      for (const auto& object : {ground, beneath, masked, moving}) object->Object().SetActive(false);
      mask->SetActive(false);
    }
  }
}

// Where the still picture is put back over parts far apart, the stencil keeps it to them: what lies between
// them is left as it was, though the copy is drawn under a scissor around both.
TEST_F(RepaintTest, TheStillPictureLeavesWhatLiesBetweenPartsFarApart) {
  Square({0, 0}, 10, 0x204060);
  // Enough to be worth a picture.
  Square({0, 0}, 6, 0x00FF00)->Color.A = 0.6f;
  const auto left = Square({-3, 3}, 3.5f, 0xFF0000);
  const auto right = Square({3, -3}, 3.5f, 0xFF0000);
  // From another atlas, so that each moving square is drawn in a call of its own, under a box of its own,
  // and the still squares in one before them.
  left->Sprite = Sprite("Donut_1");
  left->SortingOrder = 1;
  right->SortingOrder = 2;
  const PixelRect middle = {44, 44, 12, 12};
  Renderer renderer;
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    const float step = 0.02f * static_cast<float>(frame);
    left->Object().SetPosition({-3 + step, 3, 0});
    right->Object().SetPosition({3 - step, -3, 0});
    ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
    if (frame > 0) ExpectAsAWholeFrameBesideTheCorner(renderer, Whole, middle);
    Scribble();
    Scribble(middle);
  }
}

// Parts far apart are painted in one pass: a picture that reaches both is drawn once, under a scissor around
// them, and the stencil keeps what lies between them as it was, though the same call draws there.
TEST_F(RepaintTest, PartsFarApartArePaintedInOneCallThatLeavesWhatLiesBetween) {
  const auto left = Square({-3, 3}, 1, 0xFF0000);
  Square({0, 0}, 0.8f, 0x00FF00);
  const auto right = Square({3, -3}, 1, 0xFF0000);
  const auto far = Square({3, 3}, 1, 0xFF0000);
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  Scribble();
  const PixelRect middle = {44, 44, 12, 12};
  Scribble(middle);
  left->Object().SetPosition({-3, 2.5f, 0});
  right->Object().SetPosition({3, -2.5f, 0});
  far->Object().SetPosition({3, 2.5f, 0});
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  EXPECT_EQ(renderer.DrawCalls(), 2);
  ExpectAsAWholeFrameBesideTheCorner(renderer, Whole, middle);
}

// A call that reaches parts far apart is made once, its triangles cut to them: a translucent quad turned
// so that its edges cross the parts paints there as a whole frame would, and nothing between them.
TEST_F(RepaintTest, ACallIsMadeOnceWithItsTrianglesCutToThePartsItReaches) {
  Square({0, 0}, 10, 0x204060);
  std::vector<Ref<SpriteRenderer>> corners;
  for (const Vec2 corner : {Vec2{-3, -3}, Vec2{3, -3}, Vec2{-3, 3}, Vec2{3, 3}}) {
    corners.push_back(Square(corner, 1, 0x00FF00));
  }
  const auto veil = Square({0, 0}, 7, 0xFF0000);
  veil->Color.A = 0.5f;
  veil->Object().SetRotation(30);
  veil->SortingOrder = 1;
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  Scribble();
  const PixelRect middle = {40, 40, 20, 20};
  Scribble(middle);
  for (const auto& corner : corners) {
    const Vec3 place = corner->Object().Position();
    corner->Object().SetPosition({place.X + 0.35f, place.Y + 0.25f, 0});
  }
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  // One that blackens the parts, and one for the squares and the veil.
  EXPECT_EQ(renderer.DrawCalls(), 2);
  ExpectAsAWholeFrameBesideTheCorner(renderer, Whole, middle);
}

// The parts' own mark in the stencil leaves the sprite masks working in them, and where two parts overlap,
// what is translucent there is blended once.
TEST_F(RepaintTest, MasksAndTranslucentPicturesInPartsAreAsInAWholeFrame) {
  Square({0, 0}, 10, 0x0000FF)->Masking = MaskInteraction::Outside;
  const auto inside = Square({0, 0}, 3, 0xFF0000);
  inside->Masking = MaskInteraction::Inside;
  Spawn(R"({"Scale": 2, "Components": [{"$type": "SpriteMask", "Sprite": "ui_circle"}]})");
  const auto near = Square({1, 0}, 1, 0xFFFF00);
  const auto nearer = Square({2.1f, 0}, 1, 0xFFFF00);
  const auto veil = Square({0, 0}, 10, 0xFFFFFF);
  veil->Color.A = 0.5f;
  veil->SortingOrder = 1;
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  Scribble();
  near->Object().SetPosition({1, 0.5f, 0});
  nearer->Object().SetPosition({2.1f, -0.5f, 0});
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  ExpectAsAWholeFrameBesideTheCorner(renderer);
  Scribble();
  inside->Color = Color::Hex(0x00FFFF);
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  ExpectAsAWholeFrameBesideTheCorner(renderer);
}

// A back buffer of unknown age is painted whole, and one drawn two frames ago gets both frames' changes.
TEST_F(RepaintTest, TheBackBuffersAgeDecidesHowMuchIsPainted) {
  const auto moving = Square({-3, 3}, 1, 0xFF0000);
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole));
  moving->Object().SetPosition({3, 3, 0});
  Scribble();
  ASSERT_TRUE(renderer.DrawFrame(Whole, 0));
  EXPECT_NE(Pixel(renderer.ReadPixels(), 0, Side - 1), 0xFF00FFu);

  moving->Object().SetPosition({3, -3, 0});
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  // The buffer to paint showed the square at the top right, which only the frame before last moved away.
  Scribble({70, 70, 20, 20});
  Scribble();
  moving->Object().SetPosition({3, -2, 0});
  ASSERT_TRUE(renderer.DrawFrame(Whole, 2));
  const std::vector<uint8_t> pixels = renderer.ReadPixels();
  EXPECT_EQ(Pixel(pixels, 80, 20), 0u) << "where the square was two frames ago";
  EXPECT_EQ(Pixel(pixels, 80, 70), 0xFF0000u);
  EXPECT_EQ(Pixel(pixels, 0, Side - 1), 0xFF00FFu);
}

// What an opaque picture over the whole screen hides may change without a frame being shown.
TEST_F(RepaintTest, ChangesBeneathAnOpaqueScreenShowNothing) {
  const auto beneath = Square({0, 0}, 2, 0xFF0000);
  Spawn(R"({"Components": [{"$type": "Canvas"}],
    "Children": [{"Name": "Cover", "Anchor": "fill", "Components": [{"$type": "Image", "Color": "#0000FF"}]}]})");
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  beneath->Object().SetPosition({1, 1, 0});
  EXPECT_FALSE(renderer.DrawFrame(Whole, 1));
}

// A picture of another texture beneath the opaque middle of a later one is not drawn, and its changes there
// paint nothing; beneath a translucent one they show again.
TEST_F(RepaintTest, WhatAnOpaquePictureCoversIsNeitherDrawnNorPaintedAgain) {
  const auto beneath = Square({0, 0}, 1, 0xFFFFFF);
  beneath->Sprite = Sprite("Donut_1");
  const auto cover = Square({0, 0}, 6, 0x0000FF);
  cover->SortingOrder = 1;
  Renderer renderer;
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  EXPECT_EQ(renderer.DrawCalls(), 1);
  beneath->Object().SetPosition({1, 1, 0});
  EXPECT_FALSE(renderer.DrawFrame(Whole, 1));
  cover->Color = Color::Hex(0x0000FF).WithAlpha(0.5F);
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  Scribble();
  beneath->Object().SetPosition({-1, -1, 0});
  ASSERT_TRUE(renderer.DrawFrame(Whole, 1));
  ExpectAsAWholeFrameBesideTheCorner(renderer);
}

// Comparing looks again for what an unchanged command covers once its texture is known to be opaque, so a
// change beneath it shows nothing once both frames have it opaque.
TEST_F(RepaintTest, ACoverThatTurnsOpaqueHidesWhatMovesBeneathIt) {
  const auto beneath = Square({0, 0}, 1, 0xFF0000);
  const auto cover = Square({0, 0}, 6, 0xFFFFFF);
  cover->Sprite = Sprite("Donut_1");
  cover->SortingOrder = 1;
  const Texture* covering = cover->Sprite.Region().Source;
  bool known = false;
  const auto opaque = [&](const Texture& texture) { return known && &texture == covering; };
  FrameBuilder builder;
  DrawList list;
  list.TextureSlots = 1;
  Damage damage;
  const auto moved = [&](float x, const PixelRect& viewport = Whole) {
    beneath->Object().SetPosition({x, x, 0});
    builder.Build(list);
    return !damage.Compare(list, {}, viewport, opaque).Empty();
  };
  ASSERT_TRUE(moved(0));
  ASSERT_TRUE(moved(0.5F)) << "without its texture known opaque, the cover hides nothing";
  known = true;
  EXPECT_TRUE(moved(1)) << "the last frame did not have it opaque";
  EXPECT_FALSE(moved(1.5F));

  // In a window a fifth of the size the cover is too small to count. Back in the whole window, something new
  // elsewhere, with nothing moved beneath the cover, finds it again.
  EXPECT_TRUE(moved(1, {0, 0, 20, 20}));
  const auto elsewhere = Square({4, 4}, 1, 0x00FF00);
  elsewhere->SortingOrder = 2;
  ASSERT_TRUE(moved(1));
  EXPECT_FALSE(moved(1.5F));

  // Something new drawn first, far from the cover, moves the cover's command along; the cover still hides
  // the move beneath it, so what changed is only where the new one lies.
  const auto first = Square({-4, -4}, 1, 0x0000FF);
  first->Sprite = Sprite("ui_circle");
  first->SortingOrder = -1;
  const auto changed = [&](float x) {
    beneath->Object().SetPosition({x, x, 0});
    builder.Build(list);
    const DamagedArea area = damage.Compare(list, {}, Whole, opaque);
    return std::vector(area.Rectangles().begin(), area.Rectangles().end());
  };
  const std::vector appearing = changed(1.5F);
  first->Object().SetActive(false);
  ASSERT_TRUE(moved(1.5F));
  first->Object().SetActive(true);
  const std::vector appearingWithAMove = changed(1);
  ASSERT_EQ(appearingWithAMove.size(), appearing.size());
  for (size_t i = 0; i < appearing.size(); ++i) {
    EXPECT_EQ(appearingWithAMove[i].Min, appearing[i].Min);
    EXPECT_EQ(appearingWithAMove[i].Max, appearing[i].Max);
  }
}

}  // namespace
}  // namespace engine
