/*
 * Checks the offers that come and go on the factory floor: the pedlar's ad offers and the offer to
 * upgrade a Pockle. Short cooldowns and stays are configured so that whole visits fit into a few
 * seconds, and the outcome is read from the event log, the balance and the widgets. The draw and
 * the short text are tested directly, without the game.
 */
#include "ads/AdsFixture.h"
#include "ads/adhoc/AdHocClock.h"
#include "ads/adhoc/AdHocPointerIndicator.h"
#include "ads/adhoc/AdhocAdManager.h"
#include "core/format/FormatHelper.h"
#include "core/widgets/ShownAmount.h"
#include "workers/WorkersFixture.h"

namespace moonmill {
namespace {

class PedlarTest : public AdsFixture {
 public:
  // Makes one level, starting at 0, with a cooldown of 5 seconds and a stay of 10. `offers` goes
  // inside the list's brackets, so an empty text gives a level without offers.
  void Offer(const std::string& offers) {
    SetConfig("adhoc_ads",
              R"({"Ads": [{"Level": 0, "AdCooldown": 5, "StayTime": 10, "Ads": [)" + offers + "]}]}");
  }
};

TEST(AdhocOffers, TheDrawAndTheShortText) {
  const AdhocAdModel level{.Ads = {{"a", 0.25f}, {"b", 0.5f}, {"never", 0}}};
  // The probabilities add up along the list and each bound is included: 0.25 still gives a, and b
  // reaches to 0.25 + 0.5 = 0.75. Beyond that there is no offer, and one of probability 0 is not
  // drawn.
  EXPECT_EQ(level.OfferAt(0.25f)->Id, "a");
  EXPECT_EQ(level.OfferAt(0.75f)->Id, "b");
  EXPECT_FALSE(level.OfferAt(0.76f));
  // The decimals go only where a single point is followed by digits and a suffix such as M; an
  // exponent or a second point leaves the text as it was.
  for (const auto& [text, shortText] :
       {std::pair{"12.5M", "12M"}, {"X3", "X3"}, {"1.5e27", "1.5e27"}, {"1.2.3", "1.2.3"}})
    EXPECT_EQ(AdhocAdManager::Shorten(text), shortText);
}

TEST_F(PedlarTest, AnOfferRunsOutButAForcedFreeOneWaitsAndPaysAtATap) {
  Offer(R"({"Id": "Upgrade", "Prob": 1}, {"Id": "PointsFlat", "IsFree": true, "Data": {"Amount": 30}})");
  Enter();
  const auto log = LogEvents();
  Game.RunSeconds(8);
  EXPECT_FALSE(Shown("PedlarContent"));
  Game.RunSeconds(6);
  AdhocAdManager::Instance->CancelCalls();
  AdhocAdManager::Instance->SetSpecificAd("PointsFlat");
  // The wait of 15 seconds is longer than the stay of 10, so the tap can pay only if the forced
  // offer does not run out.
  Drive("wait 15\ntap TakeOffer\nwait 3");
  EXPECT_EQ(Points(), 30);
  EXPECT_FALSE(Shown("PedlarContent"));
  // An offer that nobody took logs a PRESSED line as well; its last field is False, and True for
  // the one tapped.
  EXPECT_EQ(
      Starting("TIME_", log->Events),
      (Lines{"TIME_MACHINE_SHOWN Upgrade False False", "TIME_MACHINE_PRESSED Upgrade False False False",
             "TIME_MACHINE_SHOWN PointsFlat True True", "TIME_MACHINE_PRESSED PointsFlat True True True"}));
}

// The text is cut at its point before its suffix is coloured, or the colour's tag would be cut too.
TEST_F(PedlarTest, TheRewardTextKeepsItsColouredSuffix) {
  Offer(R"({"Id": "PointsFlat", "Prob": 1, "Data": {"Amount": 32600000}})");
  Enter();
  AdhocAdManager::Instance->SetSpecificAd("PointsFlat");
  // 32600000 reads as 32.6M before the cut.
  EXPECT_EQ(AdhocAdManager::Instance->TryGetCurrentAdBonusRewardText(), MarkSuffixes("32M"));
}

TEST_F(PedlarTest, ABrokenConfigurationLoadsAndShowsNothing) {
  Game.Log.Allow("no offers for level");
  SetConfig("adhoc_ads", "{}");
  Enter();
  for (const auto& [offers, error] :
       {std::pair{R"({"Id": "Nothing", "Prob": 1})", "unknown bonus"}, {"", "found no offer"}}) {
    Game.Log.Allow(error);
    Offer(offers);
    Restart();
    // Declared inside the loop, so each case has a listener and a count of its own.
    engine::Owner listener;
    int errors = 0;
    engine::OnLog.Add(&listener, [&](engine::LogLevel, const std::string& line) {
      errors += line.find(error) != std::string::npos;
    });
    // With a cooldown of 5 seconds, 12 leave room for a second try, so the errors also show that a
    // failed offer does not stop the next.
    Game.RunSeconds(12);
    EXPECT_GE(errors, 2) << error;
    EXPECT_FALSE(Shown("PedlarContent"));
  }
}

TEST_F(PedlarTest, TheClockAndThePointerFollowTheStayTime) {
  Enter();
  const auto object =
      engine::Instantiate(MakePrefab("Clock", R"({"Components": [{"$type": "Image"}, {"$type": "Label"},
      {"$type": "AdHocClock", "Background": ".", "Shine": ".", "Label": ".", "ColorsOverLifetime": ["#FFFFFF", "#000000"]},
      {"$type": "AdHocPointerIndicator", "Content": "Arrow", "RotatableContent": "Arrow", "TimeLabel": "Arrow", "SliderImage": "Arrow",
       "CenterImage": "Arrow", "ProgressionColorGradient": ["#000000", "#FFFFFF"]}],
      "Children": [{"Name": "Arrow", "Components": [{"$type": "Image"}, {"$type": "Label"}]}]})"));
  const auto clock = object->Get<AdHocClock>();
  const auto pointer = object->Get<AdHocPointerIndicator>();
  clock->Initialize(10);
  pointer->Initialize(object, clock->Label, 10);
  Game.RunSeconds(2.5);
  // After 2.5 of 10 seconds, 7.5 are left, which the label shows as 8. The slider and the
  // pointer's gradient follow the share left, 0.75, while the clock's background is already
  // halfway from white to black.
  EXPECT_EQ(pointer->TimeLabel->Text(), "8");
  EXPECT_NEAR(clock->Background->Color.R, 0.5, 0.02);
  EXPECT_NEAR(pointer->SliderImage->FillAmount, 0.75, 0.02);
  EXPECT_NEAR(pointer->CenterImage->Color.R, 0.75, 0.02);
}

using PockleOfferTest = WorkersFixture;

TEST_F(PockleOfferTest, OnlyAPockleBelowTheNewestMachineThatCanGrowWithinThePotionsIsOffered) {
  SetConfig("pockles_ad_cooldown", "3");
  SetConfig("pockles_ad_stay", "2");
  SetConfig("use_button_for_ad_upgrade", "0");
  Grant("pockle_1");
  Grant("pockle_3");
  Own(Second);
  // Each call starts a new session with its own potions. Six seconds cover the cooldown of 3 and
  // the stay of 2, so an offer nobody takes also logs its end.
  const auto eventsWith = [&](int potions) {
    Restart();
    Player()->SetCounter(GlimmetAdsManager::POCKLE_ADS_POTIONS, potions);
    const auto log = AdsFixture::LogEvents();
    Game.RunSeconds(6);
    return AdsFixture::Starting("POCKLE_AD", log->Events);
  };
  const int price = Pockles()->GetPockleUpgradeCost("pockle_1")->Amount;
  // Potions equal to the price are enough, and one fewer brings no offer. pockle_3 is owned too
  // but is not offered.
  EXPECT_EQ(eventsWith(price), (Lines{"POCKLE_AD_SHOWN pockle_1", "POCKLE_AD_PRESSED pockle_1 False"}));
  EXPECT_EQ(eventsWith(price - 1), Lines());
  // At this level pockle_1 cannot grow, so even plenty of potions brings no offer.
  RaiseTo("pockle_1", 6);
  EXPECT_EQ(eventsWith(100000), Lines());
}

}  // namespace
}  // namespace moonmill
