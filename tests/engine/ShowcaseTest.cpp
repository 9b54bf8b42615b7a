/*
 * Loads the Showcase scene, runs it on a simulated clock, and judges it by the pixels it draws as
 * well as by its objects. Share redraws and measures how much of an area has one exact colour,
 * while Swipe feeds touches through frames. Both convert world units with OnScreen, so the checks
 * and touches use the scene's own coordinates.
 */
#include "engine/input/InputFeed.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Areas are in the scene's world units, of which the screen shows 10.8 by 19.2.
class Showcase : public support::EngineTest {
 protected:
  static constexpr int Width = 540, Height = 960;
  static constexpr uint32_t Night = 0x1B1638, Plum = 0x4A3A7A, Glow = 0x5FF2E0, Sun = 0xFFC83D,
                            Red = 0xFF6B57;

  // 540 pixels over 10.8 units make 50 per unit, with the world origin at the centre: (-5, 7)
  // becomes (20, 830).
  static Vec2 OnScreen(Vec2 world) { return world * 50 + Vec2{Width / 2.0f, Height / 2.0f}; }

  // The share of the area that is drawn in just this colour.
  float Share(Rect area, uint32_t rgb) {
    // The area must lie on the screen and cover at least one pixel: the loops do not clip it, and
    // an empty one would divide 0 by 0.
    _renderer.DrawFrame({0, 0, Width, Height});
    const std::vector<uint8_t> pixels = _renderer.ReadPixels();
    const Vec2 low = OnScreen(area.Min), high = OnScreen(area.Max);
    float matches = 0, all = 0;
    for (int y = ToInt32(low.Y); y < ToInt32(high.Y); ++y) {
      for (int x = ToInt32(low.X); x < ToInt32(high.X); ++x, ++all) {
        // Rows are stored from the top while y counts upwards, so y = 0 reads row 959. A pixel has
        // four bytes, and the fourth is ignored.
        const uint8_t* pixel = &pixels[((Height - 1 - y) * Width + x) * 4];
        if (static_cast<uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]) == rgb) ++matches;
      }
    }
    return matches / all;
  }

  // Equal ends make a tap. A frame runs before the first move, so the press is seen where it
  // began.
  void Swipe(Vec2 from, Vec2 to) {
    InputFeed::TouchDown(0, OnScreen(from));
    for (int step = 1; step <= 10; ++step) {
      RunFrames();
      InputFeed::TouchMove(0, OnScreen(Lerp(from, to, static_cast<float>(step) / 10)));
    }
    InputFeed::TouchUp(0, OnScreen(to));
    RunFrames(2);
  }

  // Declared before the renderer so that it is constructed first and destroyed last.
  OffscreenContext _context{Width, Height};
  Renderer _renderer;
};

TEST_F(Showcase, EveryPartOfTheEngineWorksInOneScene) {
  Scenes::Load("Showcase");
  RunSeconds(4);

  const auto pebbles = Scenes::FindAll<Body>();
  ASSERT_EQ(pebbles.size(), 20u);
  for (const Ref<Body>& pebble : pebbles) EXPECT_NEAR(pebble->Object().WorldPosition().Y, 2.75f, 2);
  EXPECT_GT(Share({{-1.5f, 1.5f}, {1.5f, 3}}, Glow), 0.2f) << "the pile shows through the glass";
  EXPECT_EQ(Share({{-3, 0.5f}, {-2.2f, 1.3f}}, Plum), 1) << "and is masked beside it";
  EXPECT_GT(Share({{-5, 7}, {5, 9.5f}}, Sun), 0.003f) << "the coloured word";
  // The reverse of the colour checks: little background may show where the skeleton stands.
  EXPECT_LT(Share({{-3.5f, -5.5f}, {-2, -3}}, Night), 0.1f) << "the skeleton";
  EXPECT_EQ(Share({{0.5f, -9.6f}, {5, -8.6f}}, Night), 1) << "the list is clipped";

  const Rect aroundSparks{{-5, -2}, {0, 0}};
  // Red may be there already, so the sparks are judged by the increase.
  const float redBefore = Share(aroundSparks, Red);
  Swipe({-2.7f, -7.8f}, {-2.7f, -7.8f});
  RunSeconds(0.3);
  EXPECT_EQ(Scenes::FindFirst<ParticleSystem>()->Particles().size(), 30u);
  EXPECT_GT(Share(aroundSparks, Red), redBefore);

  Swipe({2.7f, -7}, {2.7f, -2});
  // Gives the list time to settle before its position is compared with 440.
  RunSeconds(2);
  EXPECT_NEAR(Scenes::Find("Rows")->Position().Y, 1200 - 760, 1) << "the list rests at its end";
}

}  // namespace
}  // namespace engine
