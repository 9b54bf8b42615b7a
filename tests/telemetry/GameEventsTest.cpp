/*
 * Plays the whole game through driver scripts and direct calls, and checks which events reach the
 * product journal, in what order and with which user properties. The fixture reads the journal
 * afresh from the data folder on each query, so a test can ask in the middle of a run. The tests
 * cover a first run with tutorials, a level advance, and long pauses around rewarded videos.
 */
#include <gmock/gmock.h>

#include "ads/GlimmetAdsManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "data/player/PlayerManager.h"
#include "drive/Graduate.h"
#include "factory/idle/ResourceManager.h"
#include "progression/ProgressionManager.h"
#include "shop/calendar/CalendarManager.h"
#include "support/GameTest.h"
#include "telemetry/Journals.h"

namespace moonmill {
namespace {

using engine::Value;

// What the whole game leaves in the product-analytics journal.
class GameEvents : public support::GameTest {
 protected:
  std::vector<Value> Named(const std::string& name) const {
    std::vector<Value> events = support::JournalEvents(DataFolder.Path());
    std::erase_if(events, [&](const Value& event) { return event.Get("event") != name; });
    return events;
  }

  // The events of these names, in the order of their first appearance.
  std::vector<std::string> FirstAppearances(const std::vector<std::string>& names) const {
    std::vector<std::string> seen;
    for (const std::string& name : support::EventNames(support::JournalEvents(DataFolder.Path()))) {
      // A name is taken only while it was asked for more often than it has been seen. Asked for A
      // and B, a journal of A, C, A, B gives A, B.
      if (std::ranges::count(names, name) > std::ranges::count(seen, name)) seen.push_back(name);
    }
    return seen;
  }

  static std::string Parameters(const Value& event) { return engine::WriteJson(event.Get("parameters")); }
  static Value Property(const Value& event, const char* key) {
    // An absent property becomes a null value, whose text is empty.
    const Value* value = event.Get("userProperties").Find(key);
    return value ? *value : Value();
  }
};

TEST_F(GameEvents, AFirstRunIsReportedInOrderWithItsUserProperties) {
  Game.SetSkipTutorials(false);
  Boot();
  Drive("follow until /stage == 03_02 within 300\nfollow until /tutorial == \"\" within 10");
  // The remaining tutorials would take minutes to open the shop and the videos.
  drive::Graduate();
  drive::MarkPackOffersSeen();
  CalendarManager::Instance->SetNoCalendar();
  Drive(R"(tap HardBalance until /screen == "SHOP" within 5
wait 1
tap hard_pack_6/Buy
tap StoreBuy until /panel == "RevealPanel" within 3
tap Continue until /panel == "" within 10
tap WorkshopTab until /screen == "WORKSHOP" within 3)");
  GlimmetAdsManager::Current()->ShowStackableAdDialog();
  Drive("tap Watch until /panel == RevealPanel within 8\nquit");

  const std::vector<std::string> expected{
      "LAUNCH_FIRST_TIME",   "LAUNCH_SESSION_STARTED", "TUTORIAL_STAGE_STARTED",  "TUTORIAL_STAGE_COMPLETED",
      "GAME_TASK_COMPLETED", "GAME_TASK_COLLECTED",    "CURRENCY_HARD_GAINED",    "SHOP_PURCHASE_ADDED",
      "ADS_AD_STARTED",      "ADS_AD_SHOWN",           "LAUNCH_SESSION_COMPLETED"};
  // One comparison covers both presence and order: a missing event shortens the list, and one that
  // first appears too early or too late changes its order.
  ASSERT_EQ(FirstAppearances(expected), expected);
  for (const Value& event : support::JournalEvents(DataFolder.Path())) {
    SCOPED_TRACE(engine::WriteJson(event));
    // The run has a single launch and no long pause, so the events up to the quit all belong to
    // session 1.
    ASSERT_EQ(Property(event, "session").ToText(), "1");
    for (const char* key : {"install_status", "environment", "ads_personalized", "config"})
      ASSERT_FALSE(Property(event, key).IsNull()) << key;
  }

  EXPECT_EQ(Parameters(Named("GAME_TASK_COLLECTED").at(0)), R"({"task_id":"2"})");
  EXPECT_EQ(Named("TUTORIAL_STAGE_COMPLETED").at(0).Get("parameters").Get("tutorial_id"), "01_FTUE");
  EXPECT_THAT(Parameters(Named("CURRENCY_SOFT_SPENT").at(0)), testing::HasSubstr(R"("type":"points")"));
  EXPECT_THAT(Named("POPUP_POPUP_SHOWN"),
              testing::Contains(testing::ResultOf(Parameters, R"({"type":"StackableAdDialog"})")));
  ASSERT_EQ(Named("SHOP_PURCHASE_ADDED").size(), 1);
  EXPECT_EQ(Named("SHOP_PURCHASE_ADDED")[0].Get("parameters").Get("offer_id"), "hard_pack_6");
  // This task was collected before hard_pack_6 was bought and the video was shown after it, so the
  // property turns from false to true between them.
  EXPECT_EQ(Property(Named("GAME_TASK_COLLECTED").at(0), "paying"), false);
  EXPECT_EQ(Property(Named("ADS_AD_SHOWN").at(0), "paying"), true);
}

TEST_F(GameEvents, ALevelAdvanceNeitherStopsNorDoublesThem) {
  Boot();
  ResourceManager::Instance->ModifyResource("points", 500);
  ProgressionManager::Instance->AdvanceNextProgressionLevel();
  Drive("wait until /loaded == false within 10");
  // Sent after the old scene has gone and before the next has loaded, to show that events still
  // get through in between.
  AnalyticsManager::Instance->TrackCustomEvent("WHILE_LOADING");
  // The game is not started again here. Boot only runs frames until the next scene has loaded.
  Boot();
  // An amount other than the 500 above shows which scene's wallet an event was read from.
  ResourceManager::Instance->ModifyResource("points", 7);
  AnalyticsManager::Instance->TrackCustomEvent("AFTERWARDS");

  for (const char* name : {"LAUNCH_SESSION_STARTED", "GAME_LEVEL_COMPLETED", "GAME_LEVEL_UNLOCKED",
                           "NewPrestige", "WHILE_LOADING", "AFTERWARDS"})
    ASSERT_EQ(Named(name).size(), 1) << name;
  EXPECT_EQ(Named("GAME_TASK_STARTED").size(), 6);

  // The ladder and the wallet are those of the scene at hand, or absent.
  const auto levelAndPoints = [&](const char* name) {
    return Property(Named(name)[0], "current_level").ToText() + "/" +
           Property(Named(name)[0], "current_glimmets").ToText();
  };
  // The completion still sees level 0 with its 500 points, the event during loading finds neither
  // value, and the last one sees level 1 with only the 7 points added there.
  EXPECT_EQ(levelAndPoints("GAME_LEVEL_COMPLETED"), "0/500");
  EXPECT_EQ(levelAndPoints("WHILE_LOADING"), "/");
  EXPECT_EQ(levelAndPoints("AFTERWARDS"), "1/7");
}

TEST_F(GameEvents, OnlyAVideoThatPlaysKeepsALongPauseFromEndingTheSession) {
  Boot();
  size_t ended = 0;
  for (const auto& [ads, plays] : {std::pair{"ok", true}, {"fail", false}, {"offline", false}}) {
    Game.SetService("ads", ads);
    Game.RunSeconds(6);
    GlimmetAdsManager::Instance->ShowRewardedVideo("test");
    Game.RunSeconds(1);
    Game.Away(400);
    // The count of ended sessions should go 0, 1, 2: the first video plays and protects the pause
    // of 400 seconds, while the other two do not play and each pause ends a session.
    if (!plays) ++ended;
    EXPECT_EQ(Named("LAUNCH_SESSION_COMPLETED").size(), ended) << ads;
  }
}

}  // namespace
}  // namespace moonmill
