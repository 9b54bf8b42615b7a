#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "engine/render/Damage.h"

namespace engine {
namespace {

Rect Joined(const Rect& a, const Rect& b) { return a.Including(b.Min).Including(b.Max); }
float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

// Joins, again and again, the earliest pair of all that grows least, as settling is meant to.
std::vector<Rect> SettledByEveryPair(std::vector<Rect> rects, size_t most) {
  while (rects.size() > 1) {
    size_t first = 0, second = 1;
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const float growth = Area(Joined(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (growth < least) {
          least = growth;
          first = i;
          second = j;
        }
      }
    }
    if (least > 0 && rects.size() <= most) break;
    rects[first] = Joined(rects[first], rects[second]);
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(second));
  }
  return rects;
}

// Joins a rectangle to the earliest of all that grows least, or keeps it apart, as adding is meant to.
void AddedOneByOne(std::vector<Rect>& rects, const Rect& rect) {
  if (rect.Max.X <= rect.Min.X || rect.Max.Y <= rect.Min.Y) return;
  size_t best = 0;
  float least = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < rects.size(); ++i) {
    const float growth = Area(Joined(rects[i], rect)) - Area(rects[i]) - Area(rect);
    if (growth < least) {
      least = growth;
      best = i;
    }
  }
  if (least <= 0 || rects.size() == DamagedArea::MostGathered) {
    rects[best] = Joined(rects[best], rect);
  } else {
    rects.push_back(rect);
  }
}

// Adding weighs the rectangles kept several at a time, so it is held to weighing them one by one: past the
// most it gathers, with ties, with rectangles that hold the new one and empty ones, and after settling.
TEST(DamagedAreaTest, AddingJoinsAsWeighingEachInTurnWould) {
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    std::uniform_int_distribution<int> place(0, round % 2 ? 60 : 900),
        side(round % 4 ? 1 : -2, round % 3 ? 5 : 200);
    DamagedArea area;
    std::vector<Rect> expected;
    for (int i = 0; i < 400; ++i) {
      const auto x = static_cast<float>(place(random)), y = static_cast<float>(place(random));
      const Rect rect = {{x, y},
                         {x + static_cast<float>(side(random)), y + static_cast<float>(side(random))}};
      area.Add(rect);
      AddedOneByOne(expected, rect);
      if (i == 200) {
        area.Settle(20);
        expected.assign(area.Rectangles().begin(), area.Rectangles().end());
      }
      ASSERT_EQ(area.Rectangles().size(), expected.size()) << i;
    }
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(area.Rectangles()[i].Min, expected[i].Min);
      EXPECT_EQ(area.Rectangles()[i].Max, expected[i].Max);
    }
  }
}

// Settling keeps its own account of the pairs from join to join, so it is held to trying every pair, on
// rectangles of whole pixels, many the same size, so that pairs tie.
TEST(DamagedAreaTest, SettlingJoinsAsTryingEveryPairWould) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    std::uniform_int_distribution<int> place(0, round % 2 ? 100 : 1000), side(1, round % 3 ? 4 : 300);
    DamagedArea area;
    const int count = std::uniform_int_distribution<int>(0, 120)(random);
    for (int i = 0; i < count; ++i) {
      const auto x = static_cast<float>(place(random)), y = static_cast<float>(place(random));
      const Rect rect = {{x, y},
                         {x + static_cast<float>(side(random)), y + static_cast<float>(side(random))}};
      area.Add(rect);
    }
    const std::vector<Rect> gathered(area.Rectangles().begin(), area.Rectangles().end());
    const size_t most = round % 5 == 0 ? 1 : 32;
    area.Settle(most);
    const std::vector<Rect> expected = SettledByEveryPair(gathered, most);
    ASSERT_EQ(area.Rectangles().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(area.Rectangles()[i].Min, expected[i].Min);
      EXPECT_EQ(area.Rectangles()[i].Max, expected[i].Max);
    }
  }
}

}  // namespace
}  // namespace engine
