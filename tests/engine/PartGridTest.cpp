#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/render/PartGrid.h"

namespace engine {
namespace {

// A span of the window reaches a rectangle when some pixel of the rectangle lies within it.
bool Reaches(const PixelRect& rect, float left, float bottom, float right, float top) {
  return rect.Width > 0 && rect.Height > 0 && static_cast<float>(rect.X) <= right &&
         static_cast<float>(rect.X + rect.Width) > left && static_cast<float>(rect.Y) <= top &&
         static_cast<float>(rect.Y + rect.Height) > bottom;
}

// More rectangles than one word of bits holds, some beyond the viewport, and spans that reach past it.
TEST(PartGridTest, NearGivesEveryRectangleThatASpanReachesInOrder) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> place(-60, 600), size(1, 90);
  std::uniform_real_distribution<float> at(-80, 640), length(0, 120);
  const PixelRect viewport = {10, 20, 540, 560};
  std::vector<PixelRect> rects;
  for (int i = 0; i < 150; ++i) rects.push_back({place(random), place(random), size(random), size(random)});
  rects.push_back({});
  PartGrid grid;
  grid.Fill(viewport, rects);
  for (int query = 0; query < 2000; ++query) {
    const float left = at(random), bottom = at(random);
    const float right = left + length(random), top = bottom + length(random);
    const std::span near = grid.Near(left, bottom, right, top);
    ASSERT_TRUE(std::ranges::is_sorted(near));
    ASSERT_EQ(std::ranges::adjacent_find(near), near.end());
    for (size_t i = 0; i < rects.size(); ++i) {
      if (Reaches(rects[i], left, bottom, right, top))
        ASSERT_TRUE(std::ranges::binary_search(near, static_cast<uint32_t>(i)))
            << i << " from " << left << ", " << bottom << " to " << right << ", " << top;
    }
  }
}

}  // namespace
}  // namespace engine
