/*
 * Draws small scenes in an offscreen GL ES context and checks them at two depths. Some tests
 * render and read single pixels back, which covers masks, cameras and materials; others stop at
 * the draw list and count its commands and vertices, or look at how pieces are laid out in a
 * stream buffer. A pixel test builds its scene, calls Draw and only then PixelAt, which reads
 * whatever was drawn last. The renderer lives as long as its test, so the textures it has loaded
 * carry over from draw to draw.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Occlusion.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Regrouping.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StreamBuffer.h"
#include "engine/scene/Engine.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The screen is 100 pixels square and shows the world from -5 to 5 on black.
class DrawingTest : public support::EngineTest {
 protected:
  // The camera shows 5 units to each side of its centre, so one unit is 10 pixels.
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Resize({Side, Side});
    Spawn(R"({"Position": [0, 0, -10], "Components": [{"$type": "Camera", "Orthographic": true}]})");
  }

  Ref<SpriteRenderer> Square(Vec3 position, float size, uint32_t rgb, Ref<SceneObject> parent = {}) {
    const auto square = SceneObject::Create("Square", parent)->Add<SpriteRenderer>();
    square->Object().SetPosition(position);
    square->Sprite = Sprite("ui_white");
    square->SetSize({size, size});
    square->Color = Color::Hex(rgb);
    return square;
  }

  // Rows count from the top: (0, 0) is row 50, column 50, at byte (50 * 100 + 50) * 4 = 20200.
  // Points must lie above -5 in Y and below 5 in X, or the index leaves its row or the image.
  // Alpha is dropped.
  uint32_t PixelAt(Vec2 world) {
    const std::vector<uint8_t> pixels = _renderer.ReadPixels();
    const int at = (ToInt32((5 - world.Y) * 10) * Side + ToInt32((5 + world.X) * 10)) * 4;
    return pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2];
  }

  void Draw(Renderer& renderer) { renderer.DrawFrame({0, 0, Side, Side}); }
  void Draw() { Draw(_renderer); }

  static constexpr int Side = 100;
  // Declared ahead of the renderer, the context is created before it and destroyed after it.
  OffscreenContext _context{Side, Side};
  Renderer _renderer;
};

TEST_F(DrawingTest, SortsByLayerOrderDepthAndGroup) {
  // The camera looks from -10, so the square at -1 is the nearer one and starts on top.
  const auto red = Square({0, 0, -1}, 2, 0xFF0000);
  const auto green = Square({0, 0, 0}, 2, 0x00FF00);
  const auto top = [&] {
    Draw();
    return PixelAt({0, 0});
  };
  EXPECT_EQ(top(), 0xFF0000u);
  // From here each rule overrules the one before: order beats depth, then layer beats order.
  green->SortingOrder = 1;
  EXPECT_EQ(top(), 0x00FF00u);
  red->SortingLayer = 1;
  EXPECT_EQ(top(), 0xFF0000u);
  // Inside a sorting group, the layer 9 ranks the square only among the group's own members; the
  // group as a whole still lies below red's layer 1.
  Square({}, 2, 0x0000FF, Spawn(R"({"Components": [{"$type": "SortingGroup"}]})"))->SortingLayer = 9;
  EXPECT_EQ(top(), 0xFF0000u);
  // With the other two gone blue shows, so it had been drawn all along and merely covered.
  red->SetEnabled(false);
  green->Object().SetActive(false);
  EXPECT_EQ(top(), 0x0000FFu);
}

TEST_F(DrawingTest, ASpriteMaskPartsInsideFromOutside) {
  Square({}, 10, 0xFF0000)->Masking = MaskInteraction::Inside;
  Square({}, 10, 0x0000FF)->Masking = MaskInteraction::Outside;
  const auto mask = Spawn(R"({"Scale": 2, "Components": [{"$type": "SpriteMask", "Sprite": "ui_circle"}]})");
  Draw();
  EXPECT_EQ(PixelAt({0, 0}), 0xFF0000u);
  // This point is about 3.25 from the centre, beyond the circle's edge.
  EXPECT_EQ(PixelAt({2.3f, 2.3f}), 0x0000FFu);
  // With no mask left everything is outside, so the blue square fills the middle too.
  mask->SetActive(false);
  Draw();
  EXPECT_EQ(PixelAt({0, 0}), 0x0000FFu);
}

TEST_F(DrawingTest, NestedMasksAndClipsIntersect) {
  // The left mask spans -3 to 1 and the right one -1 to 3, so both hold only between -1 and 1.
  const auto left = Square({-1, 0}, 4, 0xFFFFFF);
  const auto right = Square({1, 0}, 4, 0xFFFFFF);
  DrawList list;
  list.Begin(Screen::Size());
  list.BeginPass(Camera::Main()->View());
  list.PushMask(*left);
  list.Draw(*Square({}, 10, 0x0000FF));
  list.PushMask(*right);
  list.SetTransform({}, 0);
  // The clip keeps the upper half, from 0 to 5.
  list.PushClip({{-5, 0}, {5, 5}});
  list.Draw(*Square({}, 10, 0xFF0000));
  list.PopClip();
  // Masks are taken off in the reverse of the order they were put on, each with the sprite that
  // pushed it.
  list.PopMask(*right);
  list.PopMask(*left);
  // Lies outside both masks, so it shows only if nothing of them is left behind.
  list.Draw(*Square({4, 4}, 1, 0x00FF00));
  _renderer.Draw(list, {0, 0, Side, Side});
  // The points in turn: inside both masks and the clip; in both but below the clip; in the left
  // mask only, where blue remains; in the right mask only, where nothing was drawn.
  EXPECT_EQ(PixelAt({0, 1}), 0xFF0000u);
  EXPECT_EQ(PixelAt({0, -1}), 0x0000FFu);
  EXPECT_EQ(PixelAt({-2, 1}), 0x0000FFu);
  EXPECT_EQ(PixelAt({2, 1}), 0u);
  EXPECT_EQ(PixelAt({4, 4}), 0x00FF00u);
}

TEST_F(DrawingTest, ACameraFilmsItsOwnStageAlone) {
  Square({-2, 0}, 2, 0xFF0000);
  const auto map = Spawn(R"({"Position": [2, 0], "Children": [{"Name": "Stage"}],
    "Components": [{"$type": "Camera", "Orthographic": true, "Depth": 1, "Stage": "Stage"}]})");
  const auto green = Square({}, 1, 0x00FF00, map->Find("Stage"));
  Draw();
  // Green sits at 2 in the world, but its own camera is centred there too, so it appears
  // mid-screen. The main camera leaves it out, hence the black at (2, 0).
  EXPECT_EQ(PixelAt({-2, 0}), 0xFF0000u);
  EXPECT_EQ(PixelAt({0, 0}), 0x00FF00u);
  EXPECT_EQ(PixelAt({2, 0}), 0u);
  EXPECT_EQ(Camera::Filming(green->Object()), map->Get<Camera>());
  // A background makes the second camera clear the screen first, which wipes out the red square
  // drawn by the main one.
  map->Get<Camera>()->Background = Color::Hex(0x0000FF);
  Draw();
  EXPECT_EQ(PixelAt({-2, 0}), 0x0000FFu);
}

TEST_F(DrawingTest, MaterialsAreSharedUntilOwned) {
  const auto left = Square({-2, 0}, 2, 0xFFFFFF);
  const auto right = Square({2, 0}, 2, 0xFFFFFF);
  left->Material = right->Material = Material({.Shader = Shader::Dissolve, .Color = Color::Hex(0xFF00FF)});
  // Set through the left square but checked on the right one, since both hold the same material.
  left->Material.SetFloat("_Threshold", 0.9f);
  Draw();
  EXPECT_EQ(PixelAt({2, 0}), 0u);
  // OwnMaterial parts the left square from the shared material, so this value brings back the left
  // one alone.
  left->OwnMaterial().SetFloat("_Threshold", 1.1f);
  Draw();
  EXPECT_EQ(PixelAt({-2, 0}), 0xFF00FFu);
  EXPECT_EQ(PixelAt({2, 0}), 0u);
}

TEST_F(DrawingTest, MixedSpritesAndTextShareOneCallAndUnseenOnesCostNothing) {
  for (const char* name : {"Donut_1", "ui_circle", "fx_star", "bottle_cap"}) {
    Square({}, 1, 0xFFFFFF)->Sprite = Sprite(name);
    Square({}, 1, 0xFFFFFF)->Material = Material("UI-Grayscale");
    // Far above the view, which ends at 5, so it must add no vertices.
    Square({0, 50}, 1, 0xFFFFFF);
    Spawn(R"({"Components": [{"$type": "WorldText", "Text": "x"}]})");
  }
  DrawList list;
  FrameBuilder().Build(list);
  EXPECT_EQ(list.Commands().size(), 1u);
  // Four rounds of three visible shapes, each a quad of 4 vertices: 48.
  EXPECT_EQ(list.Vertices().size(), 4u * 3 * 4);
}

// A text keeps its glyphs from frame to frame, but goes where its object goes and shows what it now says.
TEST_F(DrawingTest, AKeptTextFollowsItsObjectItsWordsAndItsMarkup) {
  const Ref<SceneObject> object =
      Spawn(R"({"Components": [{"$type": "WorldText", "Text": "<color=#FF0000>x</color>y"}]})");
  DrawList list;
  FrameBuilder builder;
  builder.Build(list);
  // Markup takes no vertices, so the two letters make 8, and the second letter starts at 4.
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_EQ(list.Vertices()[0].Tint, (std::array<uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(list.Vertices()[4].Tint, (std::array<uint8_t, 4>{255, 255, 255, 255}));
  const float left = list.Vertices()[0].X;

  object->SetPosition({1, 0, 0});
  builder.Build(list);
  // One unit in the world is a tenth of the screen's width, 10 pixels.
  EXPECT_NEAR(list.Vertices()[0].X, left + Side / 10.0f, 1e-3);

  object->Get<WorldText>()->SetText("y<color=#00FF00>xz</color>");
  builder.Build(list);
  ASSERT_EQ(list.Vertices().size(), 12u);
  // The colours have changed places: y is now the plain first letter, and vertex 8 begins the z,
  // still inside the green.
  EXPECT_EQ(list.Vertices()[0].Tint, (std::array<uint8_t, 4>{255, 255, 255, 255}));
  EXPECT_EQ(list.Vertices()[8].Tint, (std::array<uint8_t, 4>{0, 255, 0, 255}));
}

// What a quad over the whole screen hides is neither drawn nor read.
TEST_F(DrawingTest, AnOpaqueQuadOverTheScreenHidesWhatLiesBeneath) {
  // Two pictures on two atlases, which a software driver draws in two calls.
  Square({}, 2, 0xFFFFFF)->Sprite = Sprite("Donut_1");
  Square({}, 2, 0xFFFFFF)->Sprite = Sprite("ui_circle");
  const auto cover = Spawn(R"({"Components": [{"$type": "Canvas"}],
    "Children": [{"Name": "Cover", "Anchor": "fill", "Components": [{"$type": "Image", "Color": "#0000FF"}]}]})");
  Draw();
  EXPECT_EQ(PixelAt({0, 0}), 0x0000FFu);
  // Taken while the cover is opaque, so the pictures beneath should not have been loaded yet.
  const size_t hidden = _renderer.TextureBytes();
  cover->Find("Cover")->Get<Image>()->SetAlpha(0.5f);
  Draw();
  // This point is clear of the pictures: half of blue's 255 over black gives 0x80.
  EXPECT_EQ(PixelAt({4, 4}), 0x000080u);
  EXPECT_LT(hidden, _renderer.TextureBytes());
}

// Shapes of one picture join an earlier call when nothing drawn in between touches them, and keep their place
// when something does.
TEST_F(DrawingTest, CallsOfOnePictureJoinAcrossWhatTheyDoNotTouch) {
  int order = 0;
  const auto shape = [&](Vec2 place, const char* sprite, uint32_t rgb) {
    const auto square = Square({place.X, place.Y, 0}, 2, rgb);
    square->Sprite = Sprite(sprite);
    // Each shape is ordered above all the earlier ones, so joining calls really does change the
    // order of drawing.
    square->SortingOrder = order++;
  };
  // Two rows, each a panel with a word on it: panel, word, panel, word.
  shape({-3, 3}, "ui_white", 0xFF0000);
  shape({-3, 3}, "Donut_1", 0xFFFFFF);
  shape({3, 3}, "ui_white", 0xFF0000);
  shape({3, 3}, "Donut_1", 0xFFFFFF);
  const auto calls = [&] {
    DrawList list;
    // With a single texture slot, a change of picture forces a new call, so only regrouping can
    // lower the count.
    list.TextureSlots = 1;
    FrameBuilder().Build(list);
    std::vector<uint32_t> indices = list.Indices();
    return Regroup(list, list.Commands(), indices).size();
  };
  // The four shapes alternate between two pictures, but the rows do not touch, so both panels make
  // one call and both words another.
  EXPECT_EQ(calls(), 2u);
  // A panel over the first word may not go beneath it.
  shape({-3, 2.5f}, "ui_white", 0x00FF00);
  EXPECT_EQ(calls(), 3u);

  Draw();
  EXPECT_EQ(PixelAt({-3, 2.5f}), 0x00FF00u);
  // A corner of the second panel that its word leaves bare.
  EXPECT_EQ(PixelAt({3.9f, 3.9f}), 0xFF0000u);
  Renderer fresh;
  Draw(fresh);
  EXPECT_EQ(fresh.ReadPixels(), _renderer.ReadPixels());
}

// A frame sends the driver only the blocks of vertices and indices that changed, and a piece that grows or
// shrinks moves none of the others.
TEST(StreamBufferTest, OnlyChangedBlocksAreSentAndPiecesKeepTheirPlaces) {
  // The spans only point at the texts, which therefore have to last until Hold returns.
  const auto hold = [](HeldPieces& held, std::initializer_list<std::string_view> pieces) {
    std::vector<std::span<const std::byte>> spans;
    for (const std::string_view piece : pieces) spans.push_back(std::as_bytes(std::span(piece)));
    return held.Hold(spans);
  };
  const auto text = [](const HeldPieces& held, size_t at, size_t size) {
    const std::span bytes = held.Bytes().subspan(at, size);
    return std::string(reinterpret_cast<const char*>(bytes.data()), size);
  };
  constexpr size_t Block = HeldPieces::Block;
  const std::string first(2 * Block, 'a'), second(3 * Block, 'b'), third(Block, 'c');
  HeldPieces held(4);
  EXPECT_FALSE(hold(held, {first, second, third}).empty()) << "all is new";
  const std::vector<size_t> places(held.Places().begin(), held.Places().end());
  EXPECT_EQ(places[0], 0u);
  EXPECT_EQ(hold(held, {first, second, third}), ByteRanges{}) << "nothing changed";

  std::string changed = second;
  changed[Block + 1] = 'X';
  // Byte Block + 1 falls in the second block of the piece, and that block alone is sent.
  EXPECT_EQ(hold(held, {first, changed, third}), (ByteRanges{{places[1] + Block, Block}})) << "one byte";
  changed[0] = 'Y';
  changed[3 * Block - 1] = 'Z';
  // Only the outer two of three blocks changed, but a gap of one block is bridged and a single
  // range sent.
  EXPECT_EQ(hold(held, {first, changed, third}), (ByteRanges{{places[1], 3 * Block}}))
      << "across one unchanged block";
  const std::string firstChanged = "X" + first.substr(1), thirdChanged = third.substr(1) + "X";
  // The changed blocks lie further apart here, so they stay two ranges.
  EXPECT_EQ(hold(held, {firstChanged, changed, thirdChanged}), (ByteRanges{{0, Block}, {places[2], Block}}))
      << "apart";

  // The first piece grows within its room and then shrinks: the others stay where they are, unsent.
  EXPECT_EQ(hold(held, {firstChanged + "aaaa", changed, thirdChanged}), (ByteRanges{{2 * Block, 4}}));
  // The shorter text matches what is already held at its place, so there is nothing to send.
  EXPECT_EQ(hold(held, {"Xaaa", changed, thirdChanged}), ByteRanges{});
  EXPECT_EQ(std::vector(held.Places().begin(), held.Places().end()), places);

  // Outgrown, it goes after all the others, which stay.
  const std::string grown(4 * Block, 'a');
  EXPECT_EQ(hold(held, {grown, changed, thirdChanged}).size(), 1u);
  // Four blocks no longer fit the room of the first piece, so its new place starts at or after the
  // end of the third.
  EXPECT_GE(held.Places()[0], places[2] + third.size());
  EXPECT_EQ(held.Places()[1], places[1]);
  EXPECT_EQ(held.Places()[2], places[2]);
  EXPECT_EQ(text(held, held.Places()[0], grown.size()), grown);
  EXPECT_EQ(text(held, held.Places()[1], changed.size()), changed);

  // When what is left behind takes more than the pieces, all are laid out afresh.
  HeldPieces fresh(4);
  hold(fresh, {"e", std::string(16 * Block, 'f')});
  // The large piece is gone and its room would outweigh the one byte left. The small one lands
  // where it already was, so nothing is sent even so.
  EXPECT_EQ(hold(fresh, {"e"}), ByteRanges{});
  EXPECT_LT(fresh.Bytes().size(), Block);
  EXPECT_EQ(text(fresh, fresh.Places()[0], 1), "e");
}

TEST_F(DrawingTest, OnlyAnOpaqueAxisAlignedQuadOverTheWholeScreenHides) {
  struct Case {
    const char* Name;
    const char* Cover;
    // The answer given to FirstShown when it asks whether a texture is opaque; the real picture is
    // not consulted.
    bool PictureOpaque;
    bool Hides;
  };
  for (const Case& test : std::initializer_list<Case>{
           {"of a colour", R"("Color": "#0000FF")", false, true},
           {"nearly opaque", R"("Color": "#0000FFFE")", false, false},
           {"of an opaque picture", R"("Sprite": "ui_white")", true, true},
           {"of a picture with holes", R"("Sprite": "ui_white")", false, false},
           {"hue-shifted", R"("Sprite": "ui_white", "Material": "backdrop_level_3")", true, true},
           {"outlined", R"("Sprite": "ui_white", "Material": "Sprite_Stroke")", true, false}}) {
    // Each cover is tried in three places: filling the screen, 2 units too narrow, and turned by
    // 45 degrees. The last, at twice the size, must not hide anything either, because its edges
    // are slanted.
    for (const auto& [place, hides] : {std::pair{R"("Anchor": "fill")", test.Hides},
                                       {R"("Anchor": "fill", "Size": [-2, 0])", false},
                                       {R"("Anchor": "fill", "Scale": 2, "Rotation": 45)", false}}) {
      SCOPED_TRACE(std::string(test.Name) + " " + place);
      Square({}, 2, 0xFF0000)->Sprite = Sprite("Donut_1");
      const auto canvas = Spawn(std::string(R"({"Components": [{"$type": "Canvas"}], "Children": [{)") +
                                place + R"(, "Components": [{"$type": "Image", )" + test.Cover + "}]}]}");
      DrawList list;
      FrameBuilder().Build(list);
      const DrawStart start = FirstShown(list, [&](const Texture&) { return test.PictureOpaque; });
      // A start beyond the first command or index means that something beneath the cover is
      // skipped.
      EXPECT_EQ(start.Command > 0 || start.Index > 0, hides);
      // Otherwise the cover would still be there in the next case and could hide what that one
      // must show.
      canvas->SetActive(false);
    }
  }
}

TEST_F(DrawingTest, TexturesOutOfSightAreKeptAWhileTheyFitTheBudget) {
  const auto* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!std::string_view(driver).starts_with("llvmpipe"))
    GTEST_SKIP() << "Only a software driver releases textures";
  // Two sprites on two atlases.
  const auto square = Square({}, 2, 0xFFFFFF);
  // Each call moves the clock on by one frame, draws, and reports the bytes of texture then held.
  const auto show = [&](Renderer& renderer, const char* sprite) {
    square->Sprite = Sprite(sprite);
    Clock->Advance(1.0 / 60);
    Draw(renderer);
    return renderer.TextureBytes();
  };
  const size_t white = show(_renderer, "ui_white");
  const size_t both = show(_renderer, "Donut_1");
  // Both textures are held at this point, so the difference is the size of the second one alone.
  const size_t donut = both - white;
  ASSERT_GT(white, 0u);
  ASSERT_GT(both, white);
  Clock->Advance(4);
  EXPECT_EQ(show(_renderer, "Donut_1"), both);
  // The white texture has now gone unseen for about 6 seconds, where about 4 were not enough to
  // release it.
  Clock->Advance(2);
  EXPECT_EQ(show(_renderer, "Donut_1"), donut);

  // Over the budget the one out of sight goes at once, and what a frame draws stays even beyond it.
  for (const size_t budget : {both - 1, size_t{1}}) {
    // The first budget is one byte short of both textures; the second is too small for either, yet
    // the one in use must stay.
    SCOPED_TRACE(budget);
    Renderer tight(budget);
    EXPECT_EQ(show(tight, "Donut_1"), donut);
    EXPECT_EQ(show(tight, "ui_white"), white);
    EXPECT_EQ(PixelAt({0, 0}), 0xFFFFFFu);
    EXPECT_EQ(show(tight, "Donut_1"), donut);
  }
}

TEST_F(DrawingTest, BoundsFollowPivotFlipAndScaleWhileInactive) {
  const auto body = Spawn(R"({"Active": false, "Position": [1, 2], "Scale": 2, "Components": [
    {"$type": "SpriteRenderer", "Sprite": "bottle_mask", "Mode": "Sliced", "Size": [3, 5], "FlipY": true}]})");
  // Scaled by 2, the size is 6 by 10. It is centred on 1 across, from -2 to 4, and the flip makes
  // it hang down from 2 to -8 instead of rising.
  EXPECT_EQ(body->Get<SpriteRenderer>()->Bounds(), (Rect{{-2, -8}, {4, 2}}));
}

TEST_F(DrawingTest, AMissingSpriteIsLoggedAndStillSeen) {
  // The error is announced before the sprite is looked up, and the square must still appear in its
  // own colour.
  ExpectError("no_such_sprite");
  Square({}, 2, 0xFF0000)->Sprite = Sprite("no_such_sprite");
  EXPECT_FALSE(Sprite::Exists("no_such_sprite"));
  Draw();
  EXPECT_EQ(PixelAt({0, 0}), 0xFF0000u);
}

}  // namespace
}  // namespace engine
