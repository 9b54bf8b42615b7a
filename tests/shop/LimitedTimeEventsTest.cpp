/*
 * Tests how a timed event is chosen, entered and ended, and how old event data is cleared from the
 * player's record. Events are written as JSON with a start and an end condition, and the boot
 * picks the active one by the test clock, which stands at about 08:00 on 2027-01-15. The
 * configuration names handed out depend on both the active event and the current game mode.
 */
#include "core/helpers/GameModeManager.h"
#include "shop/RewardsFixture.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {
namespace {

class LimitedTimeEventsTest : public RewardsFixture {
 public:
  // The comparison is read from the date's side: "lt" wants the start to lie before now, and "gt"
  // wants the end to lie after now.
  static std::string Event(int number, const char* name, const char* start, const char* end) {
    return std::string(R"({"Configurations": {"shop": "shop_festive"}, "Number": )") +
           std::to_string(number) + R"(, "Name": ")" + name +
           R"(", "Prerequisites": [{"$type": "TimePrereq", "Comparison": "lt", "Date": ")" + start +
           R"("}, {"$type": "TimePrereq", "Comparison": "gt", "Date": ")" + end + R"("}]})";
  }

  static LimitedTimeEventsManager& Events() { return *LimitedTimeEventsManager::Instance; }
};

TEST_F(LimitedTimeEventsTest, AnEventIsLoadedEnteredMappedAndEnded) {
  // Event 6 is over, while 7 and 8 are both open, so the boot has to choose between two and takes
  // 7.
  SetConfig("events", R"({"Events": [)" + Event(6, "frost", "2027-01-01", "2027-01-08") + "," +
                          Event(7, "comet", "2027-01-14", "2027-01-15T08:00:20") + "," +
                          Event(8, "bloom", "2027-01-14", "2027-02-01") + "]}");
  Boot();
  ASSERT_EQ(Events().ActiveEvent->Id(), "7_comet");
  // The event is active but has not been entered, so the normal name still applies.
  EXPECT_EQ(Events().GetConfigurationMapping("shop", true), "shop");

  const auto log = LogEvents();
  GameModeManager::ChangeToLimitedTimeEvent("");
  GameModeManager::ChangeToMainGame("");
  // Entering a second time must not log another start.
  GameModeManager::ChangeToLimitedTimeEvent("");
  EXPECT_THAT(log->Events, testing::ElementsAre("EventStarted 7_comet"));
  // Only "shop" has a replacement in the event. For "tasks", true returns the plain name, and
  // false returns one with the event's name added.
  EXPECT_EQ(Events().GetConfigurationMapping("shop", true), "shop_festive");
  EXPECT_EQ(Events().GetConfigurationMapping("tasks", true), "tasks");
  EXPECT_EQ(Events().GetConfigurationMapping("tasks", false), "tasks_comet");

  // The event ends 20 seconds after eight, and the game must then return to the main mode without
  // being told to.
  ASSERT_TRUE(
      Game.RunUntil([] { return GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME; }, 26));
  EXPECT_LE(Events().GetTimeUntilActiveEventEnds(), 0);
  EXPECT_EQ(Events().GetConfigurationMapping("shop", true), "shop");
}

TEST_F(LimitedTimeEventsTest, OldEventDataIsPrunedFromTheUpcomingEvent) {
  SetConfig("events", R"({"Events": [)" + Event(5, "frost", "2027-01-01", "2027-01-08") + "," +
                          Event(7, "comet", "2027-01-15T09:00:00", "2027-01-20") + "]}");
  Boot();
  EXPECT_FALSE(Events().ActiveEvent);
  EXPECT_NEAR(Events().GetTimeUntilNextEventStarts(), 3600, 10);
  // All four entries get the same level, so only their ids and numbers can decide which is pruned.
  // Number 4 goes, while 5, 9 and -1 stay.
  for (const auto& [id, number] : {std::pair{"4_ember", 4}, {"5_frost", 5}, {"9_later", 9}, {"-1_any", -1}}) {
    (*PlayerManager::Instance->GetAllPlayerInfoModels())[id].Counters = {{"EventNumber", number},
                                                                         {"LTEMaxLevelReached", 2}};
  }

  // Pruning is checked after a fresh start, when the stored entries are loaded again.
  Restart();
  std::vector<std::string> kept;
  for (const auto& [id, entry] : *PlayerManager::Instance->GetAllPlayerInfoModels()) kept.push_back(id);
  EXPECT_THAT(kept, testing::UnorderedElementsAre("MainGame", "5_frost", "9_later", "-1_any"));

  EXPECT_EQ(Events().GetEventsNotCollected().size(), 1u);
  // Marking 5_frost empties the list, so it was the single uncollected event and 9_later was not
  // counted.
  PlayerManager::Instance->SetFlagForSpecificEvent("RewardCollected", true, "5_frost");
  EXPECT_TRUE(Events().GetEventsNotCollected().empty());
}

}  // namespace
}  // namespace moonmill
