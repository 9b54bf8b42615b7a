/*
 * Runs the ads manager against a service whose behaviour can be switched, and checks what comes
 * back: the closing event, the log, the payment and the next ad. Later tests cover what the ads
 * feed, namely the doubled absence, the potions for Pockle offers and the kinds of bonus. Time is
 * moved by running the game or by coming back after an absence.
 */
#include "ads/AdsFixture.h"
#include "core/panels/PanelsEvents.h"
#include "shop/welcome/WelcomeBackDialog.h"

namespace moonmill {
namespace {

using AdsManagerTest = AdsFixture;

TEST_F(AdsManagerTest, EveryRequestIsClosedWhateverBecomesOfIt) {
  struct Case {
    const char* Mode;
    const char* Script;
    std::vector<bool> Closed;
    const char* Outcome;
  };
  Enter();
  std::vector<bool> closed;
  AdsManager::OnRewardedVideoClosed.Add(&Listener, [&](bool rewarded) { closed.push_back(rewarded); });
  // A video seen to its end raises the event twice, true and then false, so a listener that pays
  // must act on true alone. Each of the other cases raises a single false.
  for (const Case& test : std::vector<Case>{{"ok", "wait 4", {true, false}, "ADS_AD_SHOWN rewarded here"},
                                            {"ok", "wait 1\ntap SkipVideo\nwait 4", {false}, ""},
                                            {"ok", "wait 1\nkey back\nwait 4", {false}, ""},
                                            {"fail", "wait 4", {false}, "ADS_AD_FAILED rewarded here -4205"},
                                            {"offline", "wait 4", {false}, ""},
                                            {"stall", "wait 4", {false}, ""}}) {
    SCOPED_TRACE(std::string(test.Mode) + ": " + test.Script);
    closed.clear();
    const auto log = LogEvents();
    services::SetServiceMode("ads", test.Mode);
    Ads()->ShowRewardedVideo("here");
    Drive(test.Script);
    Lines expected{"ADS_AD_STARTED rewarded here"};
    if (*test.Outcome) expected.push_back(test.Outcome);
    EXPECT_EQ(closed, test.Closed);
    EXPECT_EQ(Starting("ADS_", log->Events), expected);
    // Puts the service back in order and gives it time to load, so that the next case starts with
    // an ad available.
    Drive("service ads ok\nwait 6");
    EXPECT_TRUE(Ads()->IsAdAvailable(AdTypes::REWARDED_VIDEO, ""));
  }
}

TEST_F(AdsManagerTest, TheServiceOfAnEarlierSceneRaisesNothing) {
  Enter();
  // Loads a scene after the one already entered. If the earlier scene's service still raised its
  // event, one video would count two rewards.
  engine::Scenes::Load("Factory");
  Game.RunSeconds(4);
  int rewards = 0;
  AdsManager::OnRewardedVideoClosed.Add(&Listener, [&](bool rewarded) { rewards += rewarded; });
  Ads()->ShowRewardedVideo("");
  Game.RunSeconds(4);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, InterstitialsAndBannersShowAndPayNothing) {
  Enter();
  const auto log = LogEvents();
  // The rewarded event must stay silent here, so any call of this listener fails the test.
  AdsManager::OnRewardedVideoClosed.Add(&Listener, [] { ADD_FAILURE(); });
  Ads()->ShowInterstitial("break");
  Game.RunSeconds(4);
  EXPECT_TRUE(Ads()->IsAdAvailable(AdTypes::INTERSTITIAL, ""));
  Ads()->ShowBanner(AdTypes::BANNER_TOP);
  EXPECT_TRUE(Shown("StandInBanner/Top"));
  Ads()->HideBanner(AdTypes::BANNER_TOP);
  Game.RunSeconds(0.1);
  EXPECT_FALSE(engine::Scenes::Top().FindBelow("StandInBanner"));
  EXPECT_EQ(Starting("AdAction", log->Events),
            (Lines{"AdAction Interstitial break started", "AdAction Interstitial break closed",
                   "AdAction Banner Factory started", "AdAction Banner Factory closed"}));
}

TEST_F(AdsManagerTest, OnlyAWatchedVideoDoublesAnAbsence) {
  Enter();
  PanelsEvents::ShowPanel("WelcomeBackDialog", PanelBehavior::Queue, [](PanelGameObject* panel) {
    panel->Object().Get<WelcomeBackDialog>()->InitializeWelcomeBack(250, 3600, true);
  });
  // The skipped video pays nothing and leaves the dialog open, so the same button can be tapped
  // again; the full one pays 2 x 250.
  Drive("wait 1\ntap Double\nwait 1\ntap SkipVideo\nwait 1");
  EXPECT_EQ(Points(), 0);
  Drive("tap Double\nwait 5");
  EXPECT_EQ(Points(), 500);
}

TEST_F(AdsManagerTest, PotionsRefillAtALoadADayAfterTheFirstSpend) {
  SetConfig("starting_pockles_ads_potions", "100");
  Enter();
  Ads()->SpendPockleAdsPotions(30);
  // This is 100 seconds short of a day after the first spend, so nothing is refilled and 100 - 30
  // - 20 = 50 remain.
  ComeBackAfter(Day - 100);
  Ads()->SpendPockleAdsPotions(20);
  EXPECT_EQ(Ads()->GetPockleAdsPotionsRemaining(), 50);
  // Now the day since the first spend is full. The second spend, only 100 seconds old, must not
  // have started it afresh.
  ComeBackAfter(100);
  EXPECT_EQ(Ads()->GetPockleAdsPotionsRemaining(), 100);
}

TEST_F(AdsManagerTest, EachKindOfBonusReadsItsParametersAndPays) {
  Enter();
  const auto bonus = [](const char* id, const std::string& data) {
    const auto found = Ads()->GetAdBonus(id);
    found->InitializeBonus(engine::FromJson<AdConfiguration>(R"({"Data": )" + data + "}"));
    return found;
  };
  bonus("Points", R"({"Amount": 60})")->ApplyBonus(false);
  // The 60 of this bonus is not a number of points, for it pays 2000; the flat kind adds its
  // amount as it stands, even when given as text.
  EXPECT_EQ(Points(), 2000);
  bonus("PointsFlat", R"({"Amount": "12.5"})")->ApplyBonus(false);
  EXPECT_EQ(Points(), 2012.5);
  bonus("Upgrade", R"({"Amount": 7})")->ApplyBonus(false);
  EXPECT_EQ(Balance("upgrade"), 7);
  EXPECT_FALSE(bonus("PockleUpgrade", "{}")->ApplyBonus(false));

  // 1.5 is not accepted as a multiplier, and the text shows 0.
  EXPECT_EQ(bonus("Speedup", R"({"Multiplier": 1.5})")->GetBonusText(), "X0");
  bonus("Speedup", R"({"Multiplier": 3})");
  // The same bonus object is set up again with a duration alone and keeps the multiplier of 3 from
  // the call before. Its 90 seconds are shown as 1 whole minute.
  const auto speedup = bonus("Speedup", R"({"Duration": 90})");
  speedup->ApplyBonus(true);
  Game.RunSeconds(1);
  EXPECT_EQ(Text("MainPanels/RevealPanel/Base/Text"), "Speed x3 for 1 min");
  EXPECT_EQ(Applied(), std::vector{3.0});
  speedup->RemoveBonus();
  EXPECT_TRUE(Applied().empty());
}

}  // namespace
}  // namespace moonmill
