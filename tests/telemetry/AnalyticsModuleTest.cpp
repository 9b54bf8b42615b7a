/*
 * Checks what the analytics module writes to the journals in the data folder across first
 * launches, kills, pauses, quits and late attribution, and how the consent module stores
 * identifiers and popup answers. The fixture replaces the settings with known keys and trackers,
 * and Launch starts the module with a chosen behaviour of the attribution service. Tests then
 * track events, move the virtual clock and read the journal back.
 */
#include "telemetry/module/AnalyticsModule.h"

#include <gmock/gmock.h>

#include "app/Game.h"
#include "drive/Finger.h"
#include "engine/assets/Assets.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceMode.h"
#include "services/analytics/AdvertisingIds.h"
#include "services/analytics/EventLog.h"
#include "support/EngineTest.h"
#include "telemetry/Journals.h"
#include "telemetry/consent/UserConsentModule.h"

namespace {

using namespace moonmill;
using engine::Value;
using services::ServiceMode;
using testing::ElementsAre;

class Analytics : public support::EngineTest {
 protected:
  Analytics() { Prepare(); }

  // A Restart brings a new engine, so KillAndLaunch does this again before it launches.
  void Prepare() {
    RegisterTypes();
    ProvideServices();
    engine::Assets::Override("settings/Analytics/Settings.json",
                             R"({"amplitudeApiKey": "secret", "appsflyerApiKey": "secret",
      "enableFirebaseAndroid": true, "trackers": ["User Consent/Tracker", {"$type": "AnalyticsModuleTracker"}]})");
  }
  void Launch(ServiceMode attribution = ServiceMode::Ok) {
    services::SetServiceMode(services::Service::Analytics, attribution);
    const engine::Reply<> ready = AnalyticsModule::Initialize();
    ASSERT_TRUE(RunUntil([&] { return ready.Done(); }));
    RunFrames(10);
  }
  void KillAndLaunch() {
    Restart();
    Prepare();
    Launch();
  }
  // Time moves on the virtual clock alone while the engine is paused, with no frame run, so the
  // length of the pause is exact.
  void Away(double seconds) {
    Engine->SetPaused(true);
    Clock->Advance(seconds);
    Engine->SetPaused(false);
  }
  static AScriptableTracker& Tracker() {
    return *engine::LoadSettings<AScriptableTracker>("User Consent/Tracker");
  }
  static void Track(const std::string& name, ETrackingEndpoint endpoint = ETrackingEndpoint::AMPLITUDE) {
    // A number and a null in one event show how each endpoint writes both.
    const AnalyticsParameters data{{"level number", 5}, {"nothing", Value()}};
    Tracker().TrackEvent(name, &data, endpoint);
  }
  // Those since the last call.
  std::vector<Value> NewEvents() {
    std::vector<Value> events = support::JournalEvents(DataFolder.Path());
    // The exchange hands back the old count and stores the new total: with 5 seen and 8 in the
    // journal, the first 5 are erased and 3 remain. The count is kept across a restart, as the
    // journal is.
    events.erase(events.begin(), events.begin() + std::exchange(_seen, std::ssize(events)));
    return events;
  }
  std::vector<std::string> NewNames() { return support::EventNames(NewEvents()); }

 private:
  ptrdiff_t _seen = 0;
};

TEST_F(Analytics, AFirstLaunchQueuesAsTextUntilAttributionComesAndThenSendsTypedValues) {
  // Tracked before Initialize, so it is missing from the list below, while "early" comes after
  // that call and is queued.
  Track("dropped");
  AnalyticsModule::Initialize();
  Track("early");
  RunFrames(10);
  Track("direct");
  Track("typed", ETrackingEndpoint::FIREBASE);
  Track("texts", ETrackingEndpoint::APPSFLYER);

  const std::vector<Value> events = NewEvents();
  // "typed" and "texts" are missing because they went to other endpoints, whose journals are read
  // further down.
  ASSERT_THAT(support::EventNames(events), ElementsAre("LAUNCH_FIRST_TIME", "early", "LAUNCH_SESSION_STARTED",
                                                       "INSTALL_PARAMETERS_RECEIVED", "direct"));
  // The queue keeps values as text, so "early" has "5" where "direct", sent after attribution
  // came, has the number 5. Null stays null in both.
  EXPECT_EQ(WriteJson(events[1].Get("parameters")), R"({"level number":"5","nothing":null})");
  EXPECT_EQ(WriteJson(events[4].Get("parameters")), R"({"level number":5,"nothing":null})");
  EXPECT_EQ(events[0].Get("userProperties").Members()[0].Key, "app");
  EXPECT_EQ(events[0].Get("userProperties").Get("isLAT"), "True");
  EXPECT_EQ(events[0].Get("userProperties").Get("install_status"), "Organic");
  // The virtual clock starts at 1,800,000,000 seconds, which is 08:00 UTC on that day.
  EXPECT_EQ(events[4].Get("userProperties").Get("cohort_day"), "2027-01-15");

  // This endpoint gets numbers as text and null as empty text.
  EXPECT_EQ(WriteJson(support::JournalEvents(DataFolder.Path(), "attribution").at(1).Get("parameters")),
            R"({"level number":"5","nothing":""})");
  engine::Use<services::EventLog>().SetCollectionEnabled(true);
  Track("typed", ETrackingEndpoint::FIREBASE);
  // Here the space in the key becomes an underscore, the number a double, and null a marker text.
  EXPECT_EQ(WriteJson(support::JournalEvents(DataFolder.Path(), "events").at(0).Get("parameters")),
            R"({"level_number":5.0,"nothing":"__ANALYTICS_MODULE_NULL_VALUE"})");
  // The API keys in the fixture's settings are the word searched for, so a match in a journal or
  // in the log would mean that a key was written out.
  for (const char* client : {"product", "attribution", "events", "social"}) {
    EXPECT_THAT(engine::ReadFile(DataFolder.Path() / "analytics" / (client + std::string(".jsonl"))).Bytes,
                testing::Not(testing::HasSubstr("secret")))
        << client;
  }
  EXPECT_EQ(Log.Count("secret"), 0);
}

TEST_F(Analytics, EventsQueuedAtAKillAreSentOnceAndItsSessionEndsAtItsLastEvent) {
  Launch(ServiceMode::Offline);
  RunSeconds(40);
  Track("queued");
  EXPECT_THAT(NewNames(), ElementsAre());

  // Nothing is tracked in these 5000 seconds, so they must not count towards the session, which
  // ends at "queued" after about 40.
  Clock->Advance(5000);
  KillAndLaunch();
  const std::vector<Value> events = NewEvents();
  ASSERT_THAT(support::EventNames(events),
              ElementsAre("LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED", "queued", "LAUNCH_SESSION_COMPLETED",
                          "LAUNCH_SESSION_STARTED", "INSTALL_PARAMETERS_RECEIVED"));
  // Queued events carry text, so the number has to be parsed.
  EXPECT_NEAR(std::stod(events[3].Get("parameters").Get("session_time").AsText()), 40, 1);
  EXPECT_EQ(events[4].Get("userProperties").Get("time_spent_in_game"), "40");

  // The quit already ends the session, and the kill after it must not end it again: one completion
  // is expected, not two.
  Engine->Quit();
  KillAndLaunch();
  EXPECT_THAT(NewNames(), ElementsAre("LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"));
}

TEST_F(Analytics, AfterAMinuteEventsGoWithoutAttributionAndLateKeysCannotClash) {
  Launch(ServiceMode::Stall);
  // Launch has already run at least ten frames, a sixth of a second, so 59 more stay under the
  // minute and the next one passes it.
  RunSeconds(59);
  EXPECT_THAT(NewNames(), ElementsAre());
  RunSeconds(1);
  EXPECT_THAT(NewNames(), ElementsAre("LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"));

  // "app" is already a user property and keeps its value, while "campaign" is new and is added.
  Tracker().ForceUpdateAppsFlyerConversionData(R"({"app": "another", "campaign": "spring"})");
  const Value properties = NewEvents().at(0).Get("userProperties");
  EXPECT_EQ(properties.Get("app"), "Moonmill");
  EXPECT_EQ(properties.Get("campaign"), "spring");
}

TEST_F(Analytics, OnlyALongUninterruptedPauseEndsTheSession) {
  Launch();
  NewEvents();
  Away(299.9);
  RunSeconds(10);
  // The token is active when the pause begins and cleared before it ends, and that is enough for
  // 1000 seconds away to leave the session running.
  Tracker().InterruptionToken.IsActive = true;
  Engine->SetPaused(true);
  Clock->Advance(1000);
  Tracker().InterruptionToken.IsActive = false;
  Engine->SetPaused(false);
  EXPECT_THAT(NewNames(), ElementsAre());

  Away(86400);
  const std::vector<Value> events = NewEvents();
  ASSERT_THAT(support::EventNames(events), ElementsAre("LAUNCH_SESSION_COMPLETED", "LAUNCH_SESSION_STARTED"));
  // The two earlier pauses count and the last does not: 299.9 + 10 + 1000 is 1309.9, plus the few
  // frames of Launch.
  EXPECT_NEAR(events[0].Get("parameters").Get("session_time").AsDouble(), 1310, 1);
  // 86400 seconds are one day, so the new session is the first of its day and one day after the
  // install.
  EXPECT_EQ(WriteJson(events[1].Get("parameters")), R"({"session_during_day":1,"time_since_last":0})");
  EXPECT_EQ(events[1].Get("userProperties").Get("active_days_after_install").AsInt32(), 1);
}

TEST_F(Analytics, AFailedStartIsLoggedStillAnswersAndIgnoresPauseAndQuit) {
  // Without a tracker the start fails, yet Launch still requires the reply to complete, so that
  // whoever waits for it is not held up.
  engine::Assets::Override("settings/Analytics/Settings.json", "{}");
  ExpectError("no AnalyticsModuleTracker");
  Launch();
  EXPECT_FALSE(AnalyticsModule::IsInitialized());
  EXPECT_EQ(AnalyticsModule::Settings().AppsflyerApiKey, "");
  Away(1000);
  Engine->Quit();
  EXPECT_THAT(NewNames(), ElementsAre());
}

TEST_F(Analytics, DamagedRecordsAreReplacedAndOlderNamesAreRead) {
  // Cut-off JSON cannot be read, so the user record is made anew and LAUNCH_FIRST_TIME is sent as
  // for a new player.
  engine::Preferences::SetString("AnalyticsModule_User_Data", "{");
  // A wait for attribution that has already timed out lets events go at once, although the service
  // is offline in this test.
  engine::Preferences::SetString("Analytics_Conversion_Data", R"({"m_hasTimedout": true})");
  // "lopsided" has one key and no value and is dropped. "old" has one of each and goes out before
  // the launch events, since it was queued first.
  engine::Preferences::SetString("Analytics_Events_To_Track", R"({"m_data": [
    {"eventName": "lopsided", "eventDataKeys": ["a"]},
    {"eventName": "old", "eventDataKeys": ["a"], "eventDataValues": ["1"]}]})");
  ExpectError("Old user, but serialization failed!");
  Launch(ServiceMode::Offline);
  EXPECT_THAT(NewNames(), ElementsAre("old", "LAUNCH_FIRST_TIME", "LAUNCH_SESSION_STARTED"));
}

TEST_F(Analytics, OnlyAValidAdvertisingIdentifierIsKept) {
  auto& platform = dynamic_cast<services::LocalAdvertisingIds&>(engine::Use<services::AdvertisingIds>());
  // The order matters. "first" comes with false and gives INVALID without being kept, so "second"
  // can still be taken; once it is, "third" does not replace it.
  const std::pair<services::AdvertisingId, std::string> cases[] = {
      {{"first", false}, AAdvertisingIdentifier::INVALID},
      {{"second", true}, "second"},
      {{"third", true}, "second"}};
  for (const auto& [answer, expected] : cases) {
    platform.Answer = answer;
    const auto identifier = UserConsentModule::AdvertisingIdentifier().GetAsync();
    RunFrames();
    EXPECT_EQ(identifier.Result(), expected);
  }
}

TEST_F(Analytics, ConsentPopupsStoreTheirAnswerUnlessCancelled) {
  Launch();
  NewEvents();
  const auto answer = [this](AConsentArea& area, const char* button) {
    const engine::Reply<> closed = area.ShowPopupAsync();
    // The popup needs a frame before its button can be found and touched.
    RunFrames();
    const engine::Vec2 point = drive::Finger::Find(button).value().Point;
    engine::InputFeed::TouchDown(0, point);
    engine::InputFeed::TouchUp(0, point);
    EXPECT_TRUE(RunUntil([&] { return closed.Done(); }));
  };
  // Closing stores nothing, so the same popup can be shown again and accepted.
  answer(UserConsentModule::LegalTerms(), "Close");
  EXPECT_FALSE(engine::Preferences::Has("TOS_AND_PP_1_ACCEPTED"));
  answer(UserConsentModule::LegalTerms(), "Accept");
  EXPECT_EQ(engine::Preferences::GetInt("TOS_AND_PP_1_ACCEPTED"), 1);

  answer(UserConsentModule::PersonalizedAds(), "Deny");
  const std::vector<Value> events = NewEvents();
  // The legal popups left no events, so both of these come from the ads popup. The click already
  // carries the denied consent.
  ASSERT_THAT(support::EventNames(events), ElementsAre("POPUP_SCREEN_SHOWN", "POPUP_SCREEN_CLICKED"));
  EXPECT_EQ(events[1].Get("parameters").Get("button"), "deny");
  EXPECT_EQ(events[1].Get("userProperties").Get("ads_personalized"), false);
}

}  // namespace
