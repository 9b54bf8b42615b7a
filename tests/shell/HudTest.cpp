/*
 * Checks what the player reads: balances in the top bar, and times, numbers and rewards turned
 * into text. Balance tests change the stored amount first and then read the label, which may be
 * frozen, waiting out a delay or counting up. However these overlap, the label has to end on the
 * stored amount. The format test needs no balance and goes through fixed values.
 */
#include "data/player/PlayerManager.h"
#include "data/transactions/CurrencyTransaction.h"
#include "factory/idle/ResourceManager.h"
#include "shell/ShellTest.h"
#include "shell/format/GlimmetFormatHelper.h"
#include "shell/format/LocalizationExtension.h"
#include "shell/hud/TopHud.h"

namespace moonmill {
namespace {

class HudTest : public ShellTest {
 public:
  HudTest() { Boot(); }

  static std::string Text(const BalanceLabel& label) { return label.Object().Get<engine::Label>()->Text(); }
  static std::string Hard() { return Text(*TopHud::Instance->HardLabel); }
  static void ChangeHard(int amount) { PlayerManager::Instance->ChangeCurrency("hard", amount); }
};

TEST_F(HudTest, AFrozenGainWaitsForTheCountUpButSpendingShowsAtOnce) {
  ChangeHard(10);
  EXPECT_EQ(Hard(), "10");
  // From 10, the loss of 3 shows at once as 7, while the gain of 500 is held back. The count-up
  // then runs from 7 to 507.
  TopHud::Instance->DisableAllAutoUpdate();
  ChangeHard(-3);
  ChangeHard(500);
  EXPECT_EQ(Hard(), "7");
  TopHud::Instance->AnimateHard();
  Game.RunSeconds(0.1);
  EXPECT_GT(std::stoi(Hard()), 7);
  EXPECT_LT(std::stoi(Hard()), 507);
  Game.RunSeconds(0.5);
  EXPECT_EQ(Hard(), "507");
  // The label must be back at its normal size once the count is over.
  EXPECT_FLOAT_EQ(TopHud::Instance->HardLabel->Object().Scale().X, 1);
}

TEST_F(HudTest, SpendingDuringACountUpOrItsDelayEndsOnTheRealBalance) {
  const auto hud = TopHud::Instance;
  // The count-up lasts one second after a delay of half a second, so 0.1 falls in the delay and
  // 0.7 in the count itself.
  for (const double spendAfter : {0.1, 0.7}) {
    hud->DisableAllAutoUpdate();
    ChangeHard(100);
    ResourceManager::Instance->ModifyResource("points", 100);
    hud->HardLabel->UpdateLabelAnimated(1, 0.5f);
    hud->PointsLabel->UpdateLabelAnimated(1, 0.5f);
    Game.RunSeconds(spendAfter);
    ChangeHard(-100);
    ResourceManager::Instance->ModifyResource("points", -100);
    Game.RunSeconds(2);
    EXPECT_EQ(Hard(), "0");
    EXPECT_EQ(Text(*hud->PointsLabel), "0");
  }
}

TEST_F(HudTest, ANewCountUpReplacesASlowerOne) {
  TopHud::Instance->DisableAllAutoUpdate();
  ChangeHard(100);
  // This slower count was started with a balance of 100. The 3 seconds below outlast both counts,
  // so a leftover one would have time to put its old target back.
  TopHud::Instance->HardLabel->UpdateLabelAnimated(2, 0);
  ChangeHard(100);
  TopHud::Instance->AnimateHard();
  Game.RunSeconds(3);
  EXPECT_EQ(Hard(), "200");
}

TEST_F(HudTest, FormatsTimesAndRewards) {
  ExpectWarning("Unable to format time as digital clock");
  const auto format = GlimmetFormatHelper::Instance;
  // As an example, 83'456 goes to 83'455 and is cut to 1m 23.45s. 59'999 goes to 60'000 and is
  // still written as 60s, not as a minute. From an hour up the seconds are left out: 3'725'000 is
  // 1h 2m 5s and shows as 1h 2m.
  struct Case {
    int Milliseconds, Decimals;
    const char* Text;
  };
  // Milliseconds go to the nearest five, and then down to the decimals shown.
  for (const Case& timer :
       {Case{83'456, 2, "1m 23.45s"}, Case{59'999, 2, "60s"}, Case{2'500, 2, "2.5s"}, Case{1'050, 2, "1.05s"},
        Case{1'002, 3, "1s"}, Case{1'003, 3, "1.005s"}, Case{1'012, 3, "1.01s"}, Case{1'013, 3, "1.015s"},
        Case{1'013, 0, "1s"}, Case{3'725'000, 2, "1h 2m"}, Case{90'000'000, 2, "1d 1h"}})
    EXPECT_EQ(format->FormatTimerWithMilliseconds(timer.Milliseconds, timer.Decimals), timer.Text);
  EXPECT_EQ(format->FormatTimerAsDigitalClock(65), "00:01:05");
  // Hours run on past a day: 93'600 / 3600 = 26.
  EXPECT_EQ(format->FormatTimerAsDigitalClock(93'600), "26:00:00");
  // Too large for a 32-bit int; the number comes back as plain digits, with the warning expected
  // above.
  EXPECT_EQ(format->FormatTimerAsDigitalClock(int64_t{5'000'000'000}), "5000000000");
  EXPECT_EQ(format->FormatTimer(65, "DigitalClockShortFormatter"), "01:05");
  EXPECT_EQ(format->FormatNumber(1500, "NumberFormatterWithResource"),
            "<sprite name=points>" + format->FormatNumber(1500));

  // A currency without milestone text gives an empty string, not an error.
  const CurrencyTransaction gems("hard", 5), other("tokens", 5);
  EXPECT_TRUE(LocalizationExtension::GetMilestoneLocalization(&gems).starts_with("5 "));
  EXPECT_EQ(LocalizationExtension::GetMilestoneLocalization(&other), "");
}

}  // namespace
}  // namespace moonmill
