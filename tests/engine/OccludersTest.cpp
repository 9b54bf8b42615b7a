/*
 * Builds small lists of draw calls and checks which triangles are dropped because a later opaque
 * quad covers them. Calls gathers vertices, indices and commands in painting order, and its Hidden
 * runs the search and the removal and returns the index count left in each call. A test paints
 * something beneath, paints a cover, and compares those counts: 3 for a kept triangle, 0 for a
 * dropped one, 6 for a quad.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "engine/render/Occlusion.h"

namespace engine {
namespace {

constexpr Vec2 Screen{100, 100};
constexpr PixelRect Window{0, 0, 100, 100};

// A frame's calls, each its own, in painting order, on a screen of 100 pixels square.
struct Calls {
  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<DrawCommand> List;

  // The call's indices begin where the list ends now, so the caller must append them before
  // starting another call. The returned reference lasts only until the next call is added, since
  // the list may then move.
  DrawCommand& Start(const Texture* texture) {
    DrawCommand& call = List.emplace_back();
    call.Clip = Window;
    call.FirstIndex = static_cast<uint32_t>(Indices.size());
    if (texture) {
      call.Textures[0] = texture;
      call.TextureCount = 1;
    }
    return call;
  }

  // A quad from the bottom left of `at` to its top right, showing the texels of `uv` upright.
  DrawCommand& Quad(const Rect& at, const Rect& uv, VertexShading shading, const Texture* texture = nullptr,
                    uint8_t alpha = 255) {
    DrawCommand& call = Start(texture);
    const auto first = static_cast<uint32_t>(Vertices.size());
    // Positions grow upwards while texel rows grow downwards, so the bottom corners take the
    // larger row, uv.Max.Y.
    for (const auto& [x, y, u, v] : {std::array{at.Min.X, at.Min.Y, uv.Min.X, uv.Max.Y},
                                     {at.Max.X, at.Min.Y, uv.Max.X, uv.Max.Y},
                                     {at.Max.X, at.Max.Y, uv.Max.X, uv.Min.Y},
                                     {at.Min.X, at.Max.Y, uv.Min.X, uv.Min.Y}}) {
      Vertices.push_back(
          {.X = x, .Y = y, .U = u, .V = v, .Tint = {255, 255, 255, alpha}, .Shading = shading});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) Indices.push_back(first + corner);
    call.IndexCount = 6;
    return call;
  }

  // Each box gives one triangle, the half below its rising diagonal. It touches all four sides, so
  // its bounds equal the box: {20, 20} to {40, 40} gives (20, 20), (40, 20), (40, 40).
  DrawCommand& Triangles(const std::vector<Rect>& boxes) {
    DrawCommand& call = Start(nullptr);
    for (const Rect& box : boxes) {
      const auto first = static_cast<uint32_t>(Vertices.size());
      for (const Vec2 corner : {box.Min, Vec2{box.Max.X, box.Min.Y}, box.Max}) {
        Vertices.push_back(
            {.X = corner.X, .Y = corner.Y, .Tint = {255, 0, 0, 255}, .Shading = VertexShading::Solid});
      }
      for (uint32_t corner = 0; corner < 3; ++corner) Indices.push_back(first + corner);
    }
    call.IndexCount = static_cast<uint32_t>(3 * boxes.size());
    return call;
  }

  // What is left of each call, after hiding what the later ones paint over.
  std::vector<uint32_t> Hidden(bool textureOpaque = false) {
    // Find has to come first, as Hide acts on what it found. Hide rewrites the indices and counts
    // of this object in place, so anything to compare with must be copied beforehand.
    Occluders occluders;
    occluders.Find(List, Vertices, Indices, Screen, Window, [&](const Texture&) { return textureOpaque; });
    occluders.Hide(List, Vertices, Indices);
    std::vector<uint32_t> counts;
    for (const DrawCommand& call : List) counts.push_back(call.IndexCount);
    return counts;
  }
};

constexpr Rect Inside{{20, 20}, {40, 40}};
// Runs from 80 to 95 across, past the right edge of Cover at 90, so it is covered only in part.
constexpr Rect Across{{80, 20}, {95, 40}};
constexpr Rect Cover{{10, 10}, {90, 90}};
constexpr Rect NoTexels{};

TEST(OccludersTest, LeavesOutWhatALaterOpaqueQuadCoversWhollyAndNothingElse) {
  Texture picture;
  // The middle of the picture is opaque. Filtering reads a texel further, and the smaller level four.
  picture.OpaqueTexels = {{{10, 10}, {90, 90}}};
  const Rect wholePicture{{0, 0}, {100, 100}};
  // Over paints the later call, Hidden tells whether the triangle beneath should go, and
  // TextureOpaque is the answer given when the search asks if a texture has no transparency.
  struct Case {
    const char* Name;
    Rect Beneath;
    std::function<void(Calls&)> Over;
    bool Hidden;
    bool TextureOpaque = false;
  };
  // Returns the call so that a case can change a single property of an otherwise perfect cover.
  const auto solid = [](Calls& calls) -> DrawCommand& {
    return calls.Quad(Cover, NoTexels, VertexShading::Solid);
  };
  // At full size a texel is a pixel, so a margin of one moves the opaque edge from 10 to 11: a
  // triangle from 11.5 goes and one from 10.5 stays. At half size the margin is four texels, and
  // (10 + 4) / 2 = 7 pixels: a triangle from 8 goes and one from 6 stays. The stretched slice
  // reads only columns 40 to 60, all well inside the opaque middle, so it covers right to the
  // screen's sides.
  const std::vector<Case> cases = {
      {"a solid colour", Inside, solid, true},
      {"crossing its edge", Across, solid, false},
      {"a translucent colour", Inside,
       [](Calls& calls) { calls.Quad(Cover, NoTexels, VertexShading::Solid, nullptr, 254); }, false},
      {"added light", Inside, [&](Calls& calls) { calls.Vertices[solid(calls).FirstIndex].Additive = 1; },
       false},
      {"a scrolling picture", Inside,
       [&](Calls& calls) { solid(calls).Effect.Type = DrawEffect::Kind::Scroll; }, false},
      {"a hue shift", Inside, [&](Calls& calls) { solid(calls).Effect.Type = DrawEffect::Kind::HueShift; },
       true},
      {"within the stencil", Inside, [&](Calls& calls) { solid(calls).Stencil.TestedBits = 1; }, false},
      {"clipped away from it", Inside, [&](Calls& calls) { solid(calls).Clip = {50, 0, 50, 100}; }, false},
      {"clipped around it", Inside, [&](Calls& calls) { solid(calls).Clip = {0, 0, 50, 100}; }, true},
      {"too small to look beneath",
       {{20, 20}, {30, 30}},
       [](Calls& calls) { calls.Quad({{20, 20}, {50, 50}}, NoTexels, VertexShading::Solid); },
       false},
      {"an opaque middle", Inside,
       [&](Calls& calls) { calls.Quad(wholePicture, wholePicture, VertexShading::Plain, &picture); }, true},
      {"just within an opaque middle's filtering",
       {{11.5F, 11.5F}, {30, 30}},
       [&](Calls& calls) { calls.Quad(wholePicture, wholePicture, VertexShading::Plain, &picture); },
       true},
      {"where filtering reads transparent texels",
       {{10.5F, 20}, {30, 30}},
       [&](Calls& calls) { calls.Quad(wholePicture, wholePicture, VertexShading::Plain, &picture); },
       false},
      {"shrunk, so read from the smaller level",
       {{8, 8}, {30, 30}},
       [&](Calls& calls) { calls.Quad({{0, 0}, {50, 50}}, wholePicture, VertexShading::Plain, &picture); },
       true},
      {"where the smaller level reads transparent texels",
       {{6, 10}, {30, 30}},
       [&](Calls& calls) { calls.Quad({{0, 0}, {50, 50}}, wholePicture, VertexShading::Plain, &picture); },
       false},
      {"a slice of the opaque middle, stretched",
       {{1, 20}, {99, 30}},
       [&](Calls& calls) { calls.Quad(wholePicture, {{40, 0}, {60, 100}}, VertexShading::Plain, &picture); },
       true},
      {"the picture turned", Inside,
       [&](Calls& calls) {
         // Swapping U and V at the bottom left corner turns (0, 100) into (100, 0). Texels then no
         // longer run straight along the quad's sides, so the opaque rectangle can't be mapped to
         // a screen rectangle.
         DrawCommand& call = calls.Quad(wholePicture, wholePicture, VertexShading::Plain, &picture);
         std::swap(calls.Vertices[calls.Indices[call.FirstIndex]].U,
                   calls.Vertices[calls.Indices[call.FirstIndex]].V);
       },
       false},
      {"a picture of no transparent texel",
       {{1, 1}, {99, 99}},
       [&](Calls& calls) { calls.Quad(wholePicture, wholePicture, VertexShading::Plain, &picture); },
       true,
       true},
      {"a grey picture", Inside,
       [&](Calls& calls) { calls.Quad(wholePicture, wholePicture, VertexShading::Grey, &picture); }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    // A fresh list for each case, because Hidden alters the one it runs on.
    Calls calls;
    calls.Triangles({test.Beneath});
    test.Over(calls);
    EXPECT_EQ(calls.Hidden(test.TextureOpaque), (std::vector<uint32_t>{test.Hidden ? 0u : 3u, 6u}));
  }
}

TEST(OccludersTest, FindsTheOpaqueMiddleOfASpriteAmongAnAtlassOthers) {
  // The quad reads rows 250 to 400 of a tall atlas, and its sprite's middle lies in the lower rows alone.
  const Rect read{{0, 250}, {100, 400}};
  // The quad shows 150 rows on 100 pixels with row 400 at the bottom, so row 330 lands at 70 /
  // 1.5, about 46.7 pixels up. The triangle beneath ends at 40, which leaves room for the
  // filtering margin.
  const Rect middle{{0, 330}, {100, 400}};
  const Rect beneath{{20, 10}, {40, 40}};
  struct Case {
    const char* Name;
    OpaqueTexelRects Rects;
    bool Hidden;
  };
  // The first other rectangle ends at row 240, above the rows read, and the second starts at
  // column 200, to their right. Neither may count as cover, nor end the search before the middle
  // is reached.
  const std::vector<Case> cases = {
      {"alone", {middle}, true},
      {"after others, above and across it", {{{0, 0}, {100, 240}}, {{200, 0}, {300, 900}}, middle}, true},
      {"none there", {{{0, 0}, {100, 240}}, {{200, 0}, {300, 900}}}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    Texture atlas;
    atlas.OpaqueTexels = test.Rects;
    Calls calls;
    calls.Triangles({beneath});
    calls.Quad({{0, 0}, {100, 100}}, read, VertexShading::Plain, &atlas);
    EXPECT_EQ(calls.Hidden(), (std::vector<uint32_t>{test.Hidden ? 0u : 3u, 6u}));
  }
}

TEST(OccludersTest, KeepsTheOrderOfWhatIsLeftAndWhatIsDrawnAfterOrMarksTheStencil) {
  Calls calls;
  // Cover hides the first and third of these triangles; the second crosses its edge and the fourth
  // lies outside. FirstIndex is copied at once because the reference does not outlive the next
  // call.
  const uint32_t first = calls.Triangles({Inside, Across, {{30, 30}, {60, 60}}, {{0, 0}, {5, 5}}}).FirstIndex;
  const std::vector<uint32_t> kept{calls.Indices.begin() + 3, calls.Indices.begin() + 6};
  const std::vector<uint32_t> last{calls.Indices.begin() + 9, calls.Indices.begin() + 12};
  // Covered as well, but it writes to the stencil, which later calls may test, so it must stay.
  calls.Triangles({Inside}).Stencil.Change = StencilState::Write::Replace;
  calls.Quad(Cover, NoTexels, VertexShading::Solid);
  // Painted after the cover, so it lies on top and stays.
  calls.Triangles({Inside});
  EXPECT_EQ(calls.Hidden(), (std::vector<uint32_t>{6, 3, 6, 3}));
  // The kept triangles close up at the start of the call's own index range, in their old order,
  // which matters where they overlap.
  EXPECT_EQ(std::vector(calls.Indices.begin() + first, calls.Indices.begin() + first + 3), kept);
  EXPECT_EQ(std::vector(calls.Indices.begin() + first + 3, calls.Indices.begin() + first + 6), last);
}

}  // namespace
}  // namespace engine
