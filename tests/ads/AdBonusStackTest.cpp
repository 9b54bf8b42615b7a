/*
 * Plays the stack of ad bonuses through the running game: videos are reported as watched, reveals
 * are tapped away, and the multipliers, time left and balances are read back. Most tests use the
 * game's own stack, whose steps come from the configuration; the last puts the plain manager in
 * its place. The configuration is set before the game is entered.
 */
#include "ads/AdsFixture.h"
#include "ads/stack/GlimmetAdBonusManager.h"
#include "ads/stack/StackableAdDialog.h"
#include "ads/stack/WatchAdButton.h"

namespace moonmill {
namespace {

// Steps of x2 and then x3, for 600 seconds each and 900 in all; the first pays 5 coins and the last 7 gems.
class AdBonusStackTest : public AdsFixture {
 public:
  // `steps` limits the stack while two steps stay configured. The plain manager uses the 10
  // seconds and x4 instead of the steps. Another `secondId` makes the second step name an unknown
  // bonus.
  void Configure(int steps, const std::string& secondId = "Production_2") {
    SetConfig("ads", R"({"MaxAdsStacked": )" + std::to_string(steps) +
                         R"(, "MaxBonusTimeForStackableAds": 900,
        "AdBonusDuration": 10, "AdBonusMultiplier": 4, "AdConfiguration": [
          {"Id": "Production_1", "Data": {"Multiplier": 2, "Duration": 600}},
          {"Id": ")" + secondId +
                         R"(", "Data": {"Multiplier": 3, "Duration": 600}}],
        "InitialReward": {"$type": "CurrencyTransaction", "CurrencyKey": "upgrade", "Amount": 5},
        "LastReward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 7}})");
  }

  static engine::Ref<AdBonusManager> Stack() { return AdBonusManager::Instance; }

  // The second round of taps is for the reveal of an extra reward, which follows that of the step.
  void Watch() {
    Stack()->AdWatched();
    Drive("wait 1\ntap Continue until /panel != \"RevealPanel\" within 5\nwait 1");
    Drive("tap Continue until /panel != \"RevealPanel\" within 5\nwait 1");
  }
};

TEST_F(AdBonusStackTest, APartialStackSurvivesExpiryAndAFullOneStartsAgain) {
  Configure(2);
  Enter();
  Watch();
  // 700 seconds outlast the 600 of the first step, so its bonus is gone, but the next video still
  // counts as the second step.
  ComeBackAfter(700);
  EXPECT_TRUE(Applied().empty());
  Watch();
  EXPECT_EQ(Applied(), std::vector{3.0});
  EXPECT_NEAR(Stack()->GetBonusTimeRemaining(), 595, 5);
  EXPECT_EQ(Balance("upgrade"), 5);

  ComeBackAfter(700);
  Watch();
  Watch();
  // Two steps of 600 would make 1200, but the time is capped at 900; the reveals use up a few
  // seconds of it.
  EXPECT_NEAR(Stack()->GetBonusTimeRemaining(), 895, 5);
  EXPECT_EQ(Balance("upgrade"), 10);
  // Two full rounds have paid the last reward of 7 twice, as the first reward of 5 was paid twice.
  EXPECT_EQ(Balance("hard"), 14);
}

TEST_F(AdBonusStackTest, ADoubleTapStacksOnceAndTheDialogKeepsCountingAfterwards) {
  Configure(2);
  Enter();
  RemoveAds();
  Drive("tap OpenAdBonus\nwait 1");
  // `Watch` reports a second video with no time run in between, so only one of the two may stack
  // and pay.
  Stack()->AdWatched();
  Watch();
  EXPECT_EQ(Stack()->GetAmountStackedAds(), 1);
  EXPECT_EQ(Balance("upgrade"), 5);
  EXPECT_FALSE(Shown("StackableAdDialog/RemoveAds"));
  EXPECT_GT(StackableAdDialog::Dialog->DialogTween->InDuration, 0);
  const std::string before = Text("StackableAdDialog/TimeLeft");
  Game.RunSeconds(2);
  EXPECT_NE(Text("StackableAdDialog/TimeLeft"), before);
}

TEST_F(AdBonusStackTest, OneVideoRevealsItsStepAndThenBothExtraRewardsInTurn) {
  Configure(1);
  Enter();
  Stack()->AdWatched();
  Drive("wait 1.5");
  // With a limit of one, the step is both first and last and earns both rewards. Its 600 seconds
  // are less than an hour, hence 0 h.
  EXPECT_EQ(Text("MainPanels/RevealPanel/Base/Text"), "Starlight x2 for 0 h more");
  for (const char* reward : {"x5", "x7"}) {
    Drive("wait 1.5\ntap Continue\nwait 1");
    EXPECT_EQ(Text("MainPanels/RevealPanel/Base/Text"), reward);
  }
}

TEST_F(AdBonusStackTest, AStepWithoutABonusStacksNothing) {
  ExpectWarning("Unable to apply ad bonus modifer for offline");
  Configure(2, "Nothing");
  Game.Log.Allow("unknown bonus Nothing");
  Game.Log.Allow("Fail trying to get the duration");
  Enter();
  Watch();
  Stack()->AdWatched();
  Drive("wait 1\nexpect /panel == \"\"");
  // The count stays at the first step, and no multiplier is left in force, not even that step's
  // x2.
  EXPECT_EQ(Stack()->GetAmountStackedAds(), 1);
  EXPECT_TRUE(Applied().empty());

  // A count that points at the empty step applies nothing at the next start, which still loads.
  PlayerManager::Instance->SetCounter(GlimmetAdBonusManager::DailyStackCounter, 2);
  Restart();
  Game.RunSeconds(1);
  EXPECT_TRUE(Stack()->IsLoaded);
  EXPECT_TRUE(Applied().empty());
}

TEST_F(AdBonusStackTest, ThePlainRulesDropOneVideoAtATime) {
  Configure(2);
  Enter();
  // The scene's widgets know only the game's stack.
  AdBonusManager::OnAdStacked.Clear();
  const auto object = engine::Instantiate(MakePrefab("Plain", R"({"Components": [{"$type": "AdBonusManager"},
      {"$type": "Button"}, {"$type": "WatchAdButton", "WatchButton": "."}]})"));
  Stack()->StartLoading();
  const auto button = object->Get<WatchAdButton>();
  button->SetEnabled(false);
  button->SetEnabled(true);
  for (int video = 0; video < 2; ++video) {
    EXPECT_TRUE(button->WatchAd());
    Game.RunSeconds(3.5);
  }
  // Both places are taken, so the button is locked until one runs out.
  EXPECT_FALSE(button->WatchButton->Interactable);
  // The two videos give 10 seconds each, counted from the first, which lands within its 3.5. About
  // 17 seconds in, one is left; at about 27, none.
  Game.RunSeconds(10);
  EXPECT_EQ(Stack()->GetAmountStackedAds(), 1);
  EXPECT_TRUE(button->WatchButton->Interactable);
  EXPECT_EQ(Applied(), std::vector{4.0});
  Game.RunSeconds(10);
  EXPECT_EQ(Stack()->GetAmountStackedAds(), 0);
  EXPECT_TRUE(Applied().empty());
}

}  // namespace
}  // namespace moonmill
