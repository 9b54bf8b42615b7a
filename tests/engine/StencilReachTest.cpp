#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/StencilReach.h"

namespace engine {
namespace {

// Calls of one quad each, on a screen of 100 pixels drawn in a window of the same size.
class StencilReachTest : public testing::Test {
 protected:
  DrawCommand& Quad(float left, float bottom, float right, float top) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}})
      _vertices.push_back({x, y, 0, 0, {255, 255, 255, 255}, 0, VertexShading::Solid, 0, 0});
    DrawCommand& call = _calls.emplace_back();
    call.Clip = {0, 0, 100, 100};
    call.FirstIndex = static_cast<uint32_t>(_indices.size());
    call.IndexCount = 6;
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(first + corner);
    return call;
  }
  void Mark(bool clears, uint8_t tested = 0) {
    DrawCommand& mark = Quad(0, 0, 100, 100);
    mark.Stencil = {.Reference = 1, .TestedBits = tested, .Change = StencilState::Write::Replace};
    mark.ClearsStencil = clears;
  }
  void Tested(float left, float bottom, float right, float top) {
    Quad(left, bottom, right, top).Stencil = {.Reference = 1, .TestedBits = 1};
  }
  StencilReach Reaches() const {
    StencilReach reach;
    reach.Find(_calls, _vertices, _indices, {100, 100}, {0, 0, 100, 100});
    return reach;
  }
  static std::vector<PixelRect> Boxes(std::span<const PixelRect> boxes) {
    return {boxes.begin(), boxes.end()};
  }

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<DrawCommand> _calls;
};

// A mark over the whole screen is needed only around what tests the stencil after it, up to the next clear,
// in a few boxes, and not at all where nothing does; a call that neither marks nor tests changes nothing.
// Each box has a pixel more on each side.
TEST_F(StencilReachTest, AMarkReachesOnlyWhatReadsItBeforeTheNextClear) {
  Mark(true);
  Tested(10, 10, 20, 20);
  Quad(0, 0, 100, 100);
  Tested(30, 40, 50, 60);
  Mark(false, 1);
  Tested(60, 60, 70, 70);
  Tested(61, 61, 69, 69);
  Mark(true);
  Mark(true);
  Tested(80, 80, 90, 90);
  const StencilReach reach = Reaches();
  EXPECT_THAT(Boxes(reach.Of(0)),
              testing::UnorderedElementsAre(PixelRect{9, 9, 12, 12}, PixelRect{29, 39, 22, 22},
                                            PixelRect{59, 59, 12, 12}))
      << "the three tested after it";
  EXPECT_THAT(Boxes(reach.Of(4)), testing::ElementsAre(PixelRect{59, 59, 12, 12}))
      << "a mark that tests reads only where it marks";
  EXPECT_TRUE(reach.Of(7).empty()) << "cleared again before anything reads it";
  EXPECT_THAT(Boxes(reach.Of(8)), testing::ElementsAre(PixelRect{79, 79, 12, 12}));
  EXPECT_TRUE(reach.Of(1).empty()) << "what only tests marks nothing";
}

// Past the most boxes, those that grow least when joined are joined.
TEST_F(StencilReachTest, ManyReadersAreGatheredIntoAFewBoxes) {
  Mark(true);
  for (int i = 0; i < 5; ++i) Tested(20.0f * i, 0, 20.0f * i + 10, 10);
  const StencilReach reach = Reaches();
  ASSERT_EQ(reach.Of(0).size(), StencilReach::MostBoxes);
  EXPECT_EQ(Spanning(reach.Of(0)), (PixelRect{0, 0, 91, 11}));
}

}  // namespace
}  // namespace engine
