/*
 * Plays the real floor with fingers and scripts and checks what the player would see: scrolling,
 * taps against drags, buttons that overlap, values that float or fly, and a follower. Scrolling is
 * measured by the height of the main camera. Drive runs whole gestures from a script, while
 * InputFeed serves where a finger must stay down between steps. The overlap tests compare hit
 * areas at many scroll positions, and also make sure that there was something to compare.
 */
#include <set>

#include "drive/Finger.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"
#include "engine/ui/HitMap.h"
#include "factory/FloorFixture.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "factory/camera/Scroll.h"
#include "factory/effects/FloatingGlimmetManager.h"
#include "factory/effects/FlyingResourceBehavior.h"
#include "factory/effects/FlyingResourceHandler.h"
#include "factory/effects/GlimmetFloatingText.h"
#include "factory/helpers/CalcUtils.h"
#include "factory/helpers/Utils.h"
#include "shop/calendar/ShowCalendarButton.h"

namespace moonmill {
namespace {

class FloorViewTest : public FloorFixture {
 protected:
  static float Height() { return engine::Camera::Main()->Object().Position().Y; }
};

TEST_F(FloorViewTest, ADragHoldsTheFloorWithinTheLimitsAndALockStopsIt) {
  Own(4);
  const float lowest = Height();
  // A drag of 100 pixels raises the camera by about 1.9 units.
  Drive("drag 270 400 270 500");
  EXPECT_NEAR(Height(), lowest + 1.9f, 0.1f);
  // Enough to reach the upper limit, where a scroll to 1000 set by code must stop at the very same
  // height.
  Drive("drag 270 400 270 700\ndrag 270 400 270 700");
  const float highest = Height();
  Scroll::Instance->SetScrollPosition(1000.0f);
  EXPECT_EQ(Height(), highest);

  // The finger is fed by hand, as the lock has to come while it is down. From the top only a way
  // down can show, and here a growing y lowers the camera, while in the drag script it raises it.
  engine::InputFeed::TouchDown(0, {270, 400});
  Game.RunFrames(2);
  engine::InputFeed::TouchMove(0, {270, 430});
  Game.RunFrames(1);
  const float whenLocked = Height();
  EXPECT_LT(whenLocked, highest);
  Scroll::Instance->SetLock(true);
  engine::InputFeed::TouchMove(0, {270, 460});
  Game.RunFrames(2);
  EXPECT_EQ(Height(), whenLocked);
  // A drag that was cut off stays so until the finger lifts.
  Scroll::Instance->SetLock(false);
  engine::InputFeed::TouchMove(0, {270, 490});
  Game.RunFrames(2);
  EXPECT_EQ(Height(), whenLocked);
  engine::InputFeed::TouchUp(0, {270, 490});

  // Entering the workshop again brings the floor back to the bottom at once, with no frame in
  // between.
  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  EXPECT_EQ(Height(), lowest);
  EXPECT_FALSE(Scroll::Instance->IsLocked());
}

TEST_F(FloorViewTest, AResizedWindowKeepsTheFloorsWidthAndItsPlace) {
  Own(4);
  Drive("drag 270 400 270 500");
  // The world point under the screen's corner stands for the view: it shifts when the width or the
  // place changes.
  const auto corner = [] { return engine::Camera::Main()->ScreenToWorld({0, 0, Scroll::Distance}).XY(); };
  const engine::Vec2 before = corner();
  engine::Screen::Resize({420, 980});
  Game.RunFrames(2);
  // With the width kept, 420 by 980 shows 2.33 widths of height where 540 by 960 shows 1.78, so
  // the corner's Y may move and X alone is compared. Back at the first size both must agree.
  EXPECT_NEAR(corner().X, before.X, 0.3f);
  engine::Screen::Resize({540, 960});
  Game.RunFrames(2);
  EXPECT_LT(engine::Distance(corner(), before), 0.01f);
}

TEST_F(FloorViewTest, ADragThatBeginsOnAButtonBuysNothing) {
  Own(4);
  // Points to spend, so that a press that got through would show in the balance.
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, 1e6);
  const auto button = drive::Finger::Find("WorkshopRow/Purchase");
  ASSERT_TRUE(button);
  const double before = Points();
  drive::Finger(Game).Drag(button->Point, button->Point - engine::Vec2{0, 100});
  EXPECT_EQ(Points(), before);
}

TEST_F(FloorViewTest, AMachineOpensItsDialogAtATapButNotAtADrag) {
  Own(4);
  // The tap lands where the drag was let go, so the place alone does not decide. The second of
  // waiting gives a dialog time to open before the panel is found empty.
  Drive(R"(drag 70 430 70 470
           wait 1
           expect /panel == ""
           tap 70 470
           wait until /panel == "PocklesDialog" within 1)");
}

// Wherever the floor is scrolled, on both shapes of screen, no part of the pedlar that takes taps lies over a
// machine's controls.
TEST_F(FloorViewTest, ThePedlarLeavesEveryMachineControlWithinReach) {
  // Set before EnterLevel, so that its restart picks it up. The stay of 600 seconds outlasts the
  // twelve rounds of scrolling below.
  SetConfig("adhoc_ads", R"({"Ads": [{"Level": 4, "AdCooldown": 1, "StayTime": 600,
    "Ads": [{"Id": "Points", "Prob": 1, "Data": {"Amount": 300}}]}]})");
  EnterLevel(4);
  Own(static_cast<int>(Generators()->GetGenerators().size()));
  const auto pedlarShows = [] { return drive::Finger::Find("PedlarContent/TakeOffer").has_value(); };
  // A dialog that came up with the level is closed first.
  Drive("wait 1\ntap Close until /panel == \"\" within 3");
  ASSERT_TRUE(Game.RunUntil(pedlarShows, 10));
  for (const engine::Vec2 size : {engine::Vec2{540, 960}, engine::Vec2{540, 1260}}) {
    engine::Screen::Resize(size);
    for (int drag = 0; drag < 6; ++drag) {
      // Lets the last drag come to rest before the areas are read. The first round checks the
      // floor before it is scrolled.
      Game.RunSeconds(0.5);
      const engine::HitMap map = engine::HitMap::OfInterface();
      std::vector<engine::Rect> pedlar, controls;
      for (const engine::HitMap::Region& region : map.Regions()) {
        const std::string path = region.Object->Path();
        if (path.find("/Pedlar/") != std::string::npos) pedlar.push_back(region.Bounds);
        if (path.find("GameplayUIPool/") != std::string::npos) controls.push_back(region.Bounds);
      }
      // Without this, a pedlar that had left would let the loop below pass with nothing compared.
      ASSERT_FALSE(pedlar.empty());
      for (const engine::Rect& control : controls) {
        for (const engine::Rect& balloon : pedlar)
          EXPECT_FALSE(balloon.Overlaps(control)) << size.Y << " " << drag;
      }
      Drive("drag 270 300 270 600");
    }
    // Back to the bottom, so that the second shape is scrolled from the same place.
    GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  }
}

// The meter hears taps through the interface, so no button of the HUD may lie over it, wherever the floor is
// scrolled, on both shapes of screen.
TEST_F(FloorViewTest, TheFloorsButtonsLeaveTheFrenzyMeterClear) {
  Own(static_cast<int>(Generators()->GetGenerators().size()));
  // Switched on by hand, so that the button is there to be checked whatever the calendar would
  // decide.
  engine::Scenes::FindFirst<ShowCalendarButton>()->Content->SetActive(true);
  const auto boundsOf = [](const engine::HitMap& map, std::string_view name) {
    std::vector<engine::Rect> found;
    for (const engine::HitMap::Region& region : map.Regions()) {
      if (region.Object->Path().ends_with(name)) found.push_back(region.Bounds);
    }
    return found;
  };
  std::set<std::string> seen;
  for (const engine::Vec2 size : {engine::Vec2{540, 960}, engine::Vec2{540, 1260}}) {
    engine::Screen::Resize(size);
    Game.RunFrames(2);
    // The floor stands at the bottom here, after the reload and again after a pass, so this height
    // is the lower limit. The scroll to 1000 then stops at the upper one.
    const float lowest = Height();
    Scroll::Instance->SetScrollPosition(1000.0f);
    const float highest = Height();
    for (float height = lowest; height <= highest; height += 0.25f) {
      Scroll::Instance->SetScrollPosition(height);
      Game.RunFrames(1);
      const std::vector<engine::Rect> meter = boundsOf(engine::HitMap::OfWorld(), "FrenzyMeter");
      // Where the meter has no area on the screen, there is nothing to cover.
      if (meter.empty()) continue;
      const engine::HitMap ui = engine::HitMap::OfInterface();
      for (const char* button : {"OpenCalendar", "PurchaseAmount"}) {
        for (const engine::Rect& area : boundsOf(ui, button)) {
          seen.insert(button);
          EXPECT_FALSE(area.Overlaps(meter.front())) << button << " at " << size.Y << ", " << height;
        }
      }
    }
    Scroll::Instance->SetScrollPosition(lowest);
  }
  // Both buttons must have been compared at least once, in either shape. Otherwise a renamed
  // button would pass unnoticed.
  EXPECT_EQ(seen.size(), 2);
}

TEST_F(FloorViewTest, FloatingValuesKeepToTheirLimit) {
  const auto floating = FloatingGlimmetManager::Instance;
  floating->MaxAmount = 3;
  floating->Per = 1;
  // The first piece alone is flagged. As the first text differs in colour from the second, it must
  // still be there, so the limit turns a new value away instead of pushing out the oldest.
  for (int piece = 0; piece < 4; ++piece) floating->GlimmetEaten("", 15, piece == 0);
  const auto texts = floating->Object().GetAllInChildren<GlimmetFloatingText>();
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts[0]->Text->Text(), "<sprite name=points>15");
  EXPECT_NE(texts[0]->Text->Color, texts[1]->Text->Color);

  // Two seconds clear the three texts away, so the next one stands alone.
  Game.RunSeconds(2);
  floating->GlimmetEaten("", 15, false);
  EXPECT_EQ(floating->Object().GetAllInChildren<GlimmetFloatingText>().size(), 1);
}

TEST_F(FloorViewTest, ASwarmReachesItsBalanceAndGoesBackToThePool) {
  // Both warnings are announced before the call that logs them. A resource with no target on the
  // screen makes Run return false.
  ExpectWarning("Rect transform for 'sand' resource key not found");
  ExpectWarning("Fail trying to get target transform");
  const auto handler = FlyingResourceHandler::Instance;
  EXPECT_FALSE(handler->Run("sand", handler->Object()));
  EXPECT_EQ(Game.Log.Count("Rect transform for 'sand' resource key not found"), 1);

  ASSERT_TRUE(handler->Run("hard", handler->Object()));
  const auto swarm = handler->Object().GetInChildren<FlyingResourceBehavior>();
  // By 1.1 seconds the particles are at the balance. By 3.2 seconds in all the swarm is switched
  // off but not destroyed, so it can still be asked.
  Game.RunSeconds(1.1);
  EXPECT_LT(engine::Distance(swarm->FlyingParticlesRectTransform->WorldPosition(),
                             handler->TryGetTargetRectTransform("hard")->WorldPosition()),
            1);
  Game.RunSeconds(2.1);
  EXPECT_FALSE(swarm->Object().ActiveSelf());
}

TEST(FloorHelpersTest, NumbersAreCutAndDatesComeBack) {
  // Digits are cut, not rounded: 1.239e12 becomes 1.23T. From 1e15 on, pairs of letters count the
  // thousands: aa is 1e15, az is 25 steps further at 1e90, and so ba is 1e93.
  const std::pair<double, const char*> cases[] = {{0.9, "0"},          {999.999, "999.99"}, {1000, "1K"},
                                                  {1.239e12, "1.23T"}, {1e15, "1aa"},       {2e93, "2ba"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(CalcUtils::FormatNumber(value), text);

  // A leap day with all parts different and some of one digit, so that a swapped field or a lost
  // zero would show.
  const auto date = engine::DateTime::FromParts(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(Utils::DeserializeDateTimeFromJson(Utils::SerializeDateTimeToJSON(date)), date);
}

TEST_F(FloorViewTest, AFollowerKeepsToWhatItFollowsWhicheverOfThemMoves) {
  const auto target = engine::SceneObject::Create("Target");
  const auto canvas = engine::SceneObject::Create("Canvas");
  const auto follower = engine::SceneObject::Create("Follower");
  // The target stays outside the canvas, so a move of the parent shifts the follower alone.
  follower->SetParent(canvas);
  const auto follow = follower->Add<FollowGameplayCamera>();
  follow->ObjectToFollow = target;
  follow->Offset = {0, 1, 0};
  const auto expectOn = [&](const char* after) {
    SCOPED_TRACE(after);
    Game.RunFrames(1);
    EXPECT_EQ(follower->WorldPosition().XY(), target->WorldPosition().XY() + engine::Vec2(0, 1));
  };
  expectOn("the start");
  target->SetPosition({3, 4, 0});
  expectOn("the followed moved");
  // The target at (3, 4) and the offset call for (3, 5) in the world, so under an unscaled parent
  // at (-2, 5) the local position has to become (5, 0).
  canvas->SetPosition({-2, 5, 0});
  expectOn("the follower's parent moved");
  follower->SetPosition({7, 7, 0});
  expectOn("the follower was moved");
  // expectOn has the offset of 1 built in, so the new offset is checked on its own.
  follow->Offset = {0, 2, 0};
  Game.RunFrames(1);
  EXPECT_EQ(follower->WorldPosition().XY(), target->WorldPosition().XY() + engine::Vec2(0, 2));
}

}  // namespace
}  // namespace moonmill
