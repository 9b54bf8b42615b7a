/*
 * Checks when the rating dialog opens by raising the game events that lead to it and reading which
 * panel is on top. The fixture sets a short rule with a 60-second cooldown before booting, and the
 * tests zero the stored time of the last popup instead of waiting. The count of showings and that
 * timer are state carried from one step to the next.
 */
#include "data/player/PlayerManager.h"
#include "engine/platform/Desktop.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "shell/ShellTest.h"
#include "shell/rating/GlimmetRateUsManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "workers/PocklesManager.h"

namespace moonmill {
namespace {

class RateUsTest : public ShellTest {
 public:
  RateUsTest() {
    SetConfig(
        "rate_us",
        R"({"ShowPrereqs": [{"$type": "RateUsPrereq", "SecondShowPrereqs": [{"$type": "RateShownCooldownPrereq", "TimeSinceLastLastPopup": 60}]}]})");
    Boot();
    Game.RunSeconds(1);
  }

  bool AsksOnEnteringTheFloor() {
    GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
    Game.RunSeconds(1);
    return TopPanel() == "RateUsDialog";
  }
};

TEST_F(RateUsTest, AsksAfterTheMapRevealAndAtMostThreeTimes) {
  EXPECT_FALSE(AsksOnEnteringTheFloor());
  ShowMapAnimationSequence::OnMapRevealSequenceComplete.Raise();
  ASSERT_TRUE(AsksOnEnteringTheFloor());
  Drive("tap RateButton\nwait 1");
  EXPECT_EQ(engine::Desktop::RequestedUrls().size(), 1u);
  EXPECT_FALSE(AsksOnEnteringTheFloor()) << "the second showing has a cooldown";
  PlayerManager::Instance->SetTimer(GlimmetRateUsManager::RATE_POPUP_LAST_SHOWN, 0);
  // The timer is reset once for both passes, so the third showing must come without another reset.
  for (const std::string button : {"LaterButton", "IgnoreButton"}) {
    ASSERT_TRUE(AsksOnEnteringTheFloor());
    Drive("tap " + button + "\nwait 1");
  }
  EXPECT_FALSE(AsksOnEnteringTheFloor());
  EXPECT_EQ(GlimmetRateUsManager::TimesShowed(), 3);
}

TEST_F(RateUsTest, AsksOnceAfterTheRevealOfItsPockle) {
  const auto closeReveal = [this] {
    GlimmetRevealPanel::OnRevealClosed.Raise();
    Game.RunSeconds(1);
  };
  closeReveal();
  EXPECT_EQ(TopPanel(), "");
  PocklesManager::OnPockleUnlocked.Raise("pockle_9");
  closeReveal();
  EXPECT_EQ(TopPanel(), "RateUsDialog");
  GoBack();
  // With the cooldown out of the way, the silence after the next reveal shows that one unlock asks
  // only once.
  PlayerManager::Instance->SetTimer(GlimmetRateUsManager::RATE_POPUP_LAST_SHOWN, 0);
  closeReveal();
  EXPECT_EQ(TopPanel(), "");
}

}  // namespace
}  // namespace moonmill
