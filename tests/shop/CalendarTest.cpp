/*
 * Exercises the daily calendar from both sides: directly through its manager, and through the
 * dialogs and cards that players tap. Tests set the configuration, enter the game, claim days and
 * move the clock with ComeBackAfter, then compare balances, labels and logged events. Days are
 * counted from 0 in the manager but from 1 in the names of the cards. Claimed days are stored with
 * the player and must survive each return.
 */
#include "shop/RewardsFixture.h"
#include "shop/calendar/CalendarButton.h"
#include "shop/calendar/CalendarManager.h"

namespace moonmill {
namespace {

class CalendarTest : public RewardsFixture {
 public:
  CalendarTest() {
    Game.KeepCalendar();
    // No welcome-back dialog comes between the days.
    SetConfig("offline_min_time", "2000000000");
  }

  static std::string Gems(int amount) {
    return R"({"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": )" + std::to_string(amount) +
           "}";
  }

  // One course of three days, which pay 1, 2 and 3 gems; two of them earn 100 more.
  static std::string ThreeDays(const std::string& name) {
    // The rewards are matched to days by position, so the two nulls mean that only the first day
    // has a VIP reward, of 10 gems.
    return R"({"CalendarName": ")" + name +
           R"(", "CalendarCourses": {"Courses": [{"Id": 40, "MinClaimForBonus": 2, "BaseRewards": [)" +
           Gems(1) + "," + Gems(2) + "," + Gems(3) + R"(], "VipRewards": [)" + Gems(10) +
           R"(, null, null], "CompletionBaseRewards": )" + Gems(100) + "}]}}";
  }

  static CalendarManager& Calendar() { return *CalendarManager::Instance; }

  // The plain dialog and cards, which the game's own derive from.
  static void OpenPlainCalendar() {
    // The prefabs are made from the inside out, since the course refers to PlainDay by name and
    // the dialog refers to PlainCourse.
    MakePrefab(
        "PlainDay",
        R"({"Components": [{"$type": "Button"}, {"$type": "CalendarRewardGridItem", "ClaimRewardButton": ".",
        "BaseRewardLabel": "Base", "VipRewardLabel": "Vip", "ClaimedOverlay": "Claimed", "MissedOverlay": "Missed"}],
      "Children": [{"Name": "Base", "Prefab": "ui/Small"}, {"Name": "Vip", "Prefab": "ui/Small"}, {"Name": "Claimed"}, {"Name": "Missed"}]})");
    MakePrefab(
        "PlainCourse",
        R"({"Components": [{"$type": "VerticalLayoutGroup"}, {"$type": "CalendarCourseGridItem", "LayoutGroup": ".",
        "CalendarRewardGridItemPrefab": "PlainDay", "CompletionRewardParent": "Bonus", "ClaimCompletionRewardBtn": "Take",
        "ClaimCompletionRewardLabel": "Take/Label"}],
      "Children": [{"Name": "Bonus", "Children": [{"Name": "Take", "Prefab": "ui/ButtonGreen",
        "Set": {"Button.OnClick": ["^:CalendarCourseGridItem.ClaimCompletionReward"]}}]}]})");
    engine::Instantiate(
        MakePrefab("Plain", R"({"Components": [{"$type": "CalendarButton", "CalendarDialog": "Dialog"}],
      "Children": [{"Name": "Dialog", "Prefab": "ui/Small", "Active": false, "Components": [{"$type": "VerticalLayoutGroup"},
        {"$type": "CalendarDialog", "LayoutGroup": ".", "NextClaimLabel": ".", "CalendarCourseGridItemPrefab": "PlainCourse"}]}]})"))
        ->Get<CalendarButton>()
        ->OpenCalendar();
  }

  // Presses the button component itself rather than a point on the screen, so two presses can
  // follow each other with no frame between them.
  static void Click(const std::string& path) { Find(path).Get<engine::Button>()->Click(); }
};

TEST_F(CalendarTest, TheNextDayOpensAtOneInTheMorningAndWaitsForThePlayer) {
  Enter();
  Calendar().RewardClaimed(0);
  // Seventeen hours before one o'clock means that the test clock starts at about 08:00.
  EXPECT_NEAR(Calendar().GetTimeUntilNextReward().TotalHours(), 17, 0.01);
  ComeBackAfter(16.9 * 3600);
  EXPECT_EQ(Calendar().ActiveDay, 0);
  // 16.9 + 0.2 = 17.1 hours, just past the opening time.
  ComeBackAfter(0.2 * 3600);
  EXPECT_EQ(Calendar().ActiveDay, 1);
  // Day 1 has not been claimed, so three more days leave it active instead of moving on.
  ComeBackAfter(3 * Day);
  EXPECT_EQ(Calendar().ActiveDay, 1);
}

TEST_F(CalendarTest, EveryDayOfTheWeekPaysAndTheNextWeekFollows) {
  Enter();
  for (int day = 1; day <= 8; ++day) {
    // Day 7 gives (7 - 1) % 7 + 1 = 7 and day 8 gives 1, the first card of the following week.
    const std::string card = engine::Format("Day{0}", (day - 1) % 7 + 1);
    Drive("tap " + card + "/Action/Claim\nwait 1\nexpect /panel == \"RevealPanel\"");
    ComeBackAfter(Day);
  }
  // The eighth claim took day 0 of the second course, and the day that passed after it opened day
  // 1.
  EXPECT_EQ(Calendar().ActiveDay, 1);
  EXPECT_EQ(Calendar().GetActiveCourse()->Id, 2);
  EXPECT_GE(Balance("hard"), 75);
}

TEST_F(CalendarTest, ADayPaysOnceDespiteASecondTapOrAQuitDuringItsReveal) {
  Enter();
  const int32_t coins = Balance("upgrade");
  Click("CalendarDialog/Day1/Claim");
  // The second press comes before any frame has run, so the claim must be recorded at the first
  // press and not when the reveal ends.
  Click("CalendarDialog/Day1/Claim");
  Game.RunSeconds(1);
  // Leaving in the middle of the reveal must neither lose the 50 coins nor pay them again on
  // return.
  ComeBackAfter(10);
  EXPECT_EQ(Balance("upgrade"), coins + 50);
  Drive("expect /panel == \"\"\ntap OpenCalendar\nwait 1");
  EXPECT_EQ(Text("CalendarDialog/Day1/Claim/Label"), "Collected");
  Click("CalendarDialog/Day1/Claim");
  EXPECT_EQ(Balance("upgrade"), coins + 50);
}

TEST_F(CalendarTest, EachCalendarRunsOnce) {
  SetConfig("calendar", R"({"Calendars": [)" + ThreeDays("a") + "," + ThreeDays("b") + "]}");
  Enter();
  const auto log = LogEvents();
  for (int claim = 0; claim < 6; ++claim) {
    ASSERT_TRUE(Calendar().IsCalendarAvailable());
    // Claims go straight to the manager without waiting for the days, so six of them run through
    // both calendars: 0, 1, 2 and again 0, 1, 2.
    Calendar().RewardClaimed(claim % 3);
  }
  // The second calendar has no course at its position to lend it an id.
  EXPECT_EQ(log->Events.at(2), "CalendarRewardClaimed 40 2");
  EXPECT_EQ(log->Events.at(3), "CalendarRewardClaimed 1 0");
  EXPECT_EQ(Text("NextClaim/Label"), "Calendar Completed");
  ComeBackAfter(Day);
  EXPECT_FALSE(Calendar().IsCalendarAvailable());
  EXPECT_FALSE(Shown("OpenCalendar"));
}

TEST_F(CalendarTest, TheCountdownKeepsItsPaceWhenInitialisedAgain) {
  Enter();
  // Half an hour off the 17 hours leaves 16:30:00, so the label reads 16:29 and some seconds once
  // the countdown has moved.
  Game.Away(30 * 60);
  const auto dialog = Find("CalendarDialog").Get<CalendarDialog>();
  dialog->Initialize();
  // Initialising again must neither start a second countdown beside the first nor add a second
  // course to the list.
  dialog->Initialize();
  const auto left = Calendar().GetTimeUntilNextReward() - engine::TimeSpan::FromSeconds(11);
  Game.RunSeconds(10.5);
  EXPECT_EQ(Text("NextClaim/Label"), engine::Format("Next Claim In 16:29:{0}", left.Seconds()));
  EXPECT_EQ(Find("CalendarDialog/Courses").ChildCount(), 1);
}

TEST_F(CalendarTest, UnreadableProgressStartsAfresh) {
  Enter();
  // The broken date is expected to be logged, and without this the log entry could fail the test.
  Game.Log.Allow("*");
  PlayerManager::Instance->SetPlayerData(
      "CalendarProgression", DataUpdateModel(R"({"ClaimedDays": {"0": true}, "StartingDate": "soon"})"));
  ComeBackAfter(10);
  EXPECT_TRUE(Calendar().IsCalendarAvailable());
  EXPECT_FALSE(Calendar().IsDayClaimed(0));
}

TEST_F(CalendarTest, PlainCardsPayVipRewardsAndTheCourseBonusOnce) {
  SetConfig("calendar", R"({"Calendars": [)" + ThreeDays("a") + "]}");
  Enter();
  const int32_t gems = Balance("hard");
  PlayerManager::Instance->SetFlag("VIP_CALENDAR", true);
  OpenPlainCalendar();
  EXPECT_EQ(Text("Plain/Day2/Base"), "<sprite name=\"hard\">2");
  // Day 2 is not open yet, so this press must pay nothing. The balance checked below has room only
  // for day 1: 1 gem plus 10 for VIP.
  Click("Plain/Day2");
  Click("Plain/Day1");
  // One claim is short of the two that MinClaimForBonus asks for.
  EXPECT_FALSE(Shown("Plain/Take"));

  ComeBackAfter(60);
  OpenPlainCalendar();
  Click("Plain/Day1");
  EXPECT_EQ(Balance("hard"), gems + 11);

  ComeBackAfter(Day);
  OpenPlainCalendar();
  for (const char* button : {"Plain/Day2", "Plain/Take", "Plain/Take"}) Click(button);
  // Day 2 adds 2 gems and no VIP reward, and the bonus adds 100 once despite the double press: 11
  // + 2 + 100 = 113.
  EXPECT_EQ(Balance("hard"), gems + 113);
  EXPECT_EQ(Text("Plain/Take/Label"), "Reward Claimed");
}

TEST_F(CalendarTest, DaysThatCanBeMissedAreRecordedSoAndCountTowardsCompletion) {
  SetConfig("calendar", R"({"CanMissDays": true, "Calendars": [)" + ThreeDays("a") + "]}");
  Enter();
  Calendar().RewardClaimed(0);
  // Two days away skip the day with index 1, which is the card Day2 checked below.
  ComeBackAfter(2 * Day);
  EXPECT_EQ(Calendar().ActiveDay, 2);
  OpenPlainCalendar();
  EXPECT_TRUE(Shown("Plain/Day2/Missed"));
  Click("Plain/Day3");
  // Two claims and one missed day make up the three days, so the course is over although not every
  // day was paid.
  EXPECT_FALSE(Calendar().IsCalendarAvailable());
}

}  // namespace
}  // namespace moonmill
