/*
 * Sends events through the AnalyticsManager and reads what arrives in the local event log. The
 * real service writes to that log, while a stub service beside it controls when loading ends and
 * notes ignored events and dispatches. The fixture shares its Settings with the SDK configuration,
 * so a case can change the rules before it calls StartLoading.
 */
#include "core/CoreTest.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/FirebaseAnalyticsService.h"
#include "core/helpers/GameModeManager.h"
#include "data/costs/RealMoneyCost.h"
#include "data/items/BaseItemModel.h"

namespace moonmill {
namespace {

using Parameters = decltype(services::LoggedEvent::Parameters);

// Ready only when told, and remembers what the real service lets pass.
struct SlowService : FirebaseAnalyticsService {
  engine::Callback<> Ready;
  std::vector<std::string> Ignored;
  int Dispatches = 0;

  void InitializeAnalytics(engine::Callback<> finished) override { Ready = finished; }
  // Left empty so that each event reaches the log once, through the real service.
  void TrackCustomEvent(const std::string&, const AnalyticsParameters*) override {}
  void EventIgnored(const std::string& name, const AnalyticsParameters*) override { Ignored.push_back(name); }
  void DispatchEvents() override { ++Dispatches; }
};

class AnalyticsTest : public CoreTest {
 protected:
  // The members below are initialised before this body runs, so the manager already exists when it
  // gets its configuration and its single service.
  AnalyticsTest() {
    Settings->DispatchEventsPeriod = Settings->HealthDispatchEventsPeriod = 10;
    SdkManager::Instance->Configuration->AnalyticsConfiguration = Settings;
    Manager->AnalyticsServices = {std::make_shared<FirebaseAnalyticsService>()};
  }

  static auto& Events() {
    // Casting to a reference throws if the log in use isn't the local one.
    return dynamic_cast<services::LocalEventLog&>(engine::Use<services::EventLog>()).Events;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : Events()) names.push_back(event.Name);
    return names;
  }

  std::shared_ptr<AnalyticsConfiguration> Settings = std::make_shared<AnalyticsConfiguration>();
  engine::Ref<AnalyticsManager> Manager = Make<AnalyticsManager>();
};

TEST_F(AnalyticsTest, LoadsWhenEveryServiceIsReadyThenIgnoresRenamesAndSuffixes) {
  Settings->EventsToIgnore = {"Noise"};
  Settings->EventsToRename = {{"Old", "New"}, {"Quiet", "Noise"}};
  Settings->EventsForLTE = {"New", "Quiet"};
  const auto slow = std::make_shared<SlowService>();
  Manager->AnalyticsServices.push_back(slow);
  Manager->StartLoading();
  EXPECT_FALSE(Manager->IsLoaded);
  // Ready comes twice, yet 15 seconds with a period of 10 must still give 2 dispatches.
  slow->Ready();
  slow->Ready();
  EXPECT_TRUE(Manager->IsLoaded);
  RunSeconds(15);
  EXPECT_EQ(slow->Dispatches, 2);

  Manager->TrackCustomEvent("Old");
  GameModeManager::ChangeGameMode("");
  // The ignore list is matched with the name as sent, and the suffix list with the renamed one.
  // Old becomes New and then New_LTE. Noise is dropped. Quiet becomes Noise, which passes because
  // Quiet itself isn't ignored, and gets no suffix because Noise isn't in EventsForLTE.
  for (const char* name : {"Old", "Noise", "Quiet"}) Manager->TrackCustomEvent(name);
  EXPECT_THAT(Names(), ElementsAre("New", "New_LTE", "Noise"));
  EXPECT_THAT(slow->Ignored, ElementsAre("Noise"));
}

TEST_F(AnalyticsTest, HealthEventsBypassTheRulesAndLeaveOutBackgroundTime) {
  Settings->EventsToIgnore = {"HealthAVGFPS"};
  Make<engine::HealthCounter>();
  Manager->StartLoading();
  // The clock moves 100 seconds while paused. The second report, at index 2, comes after about 10
  // seconds of play, so the session lasts 110 seconds and the foreground 10. The pause must not
  // lower the average frame rate either.
  Engine->SetPaused(true);
  Clock->Advance(100);
  Engine->SetPaused(false);
  RunSeconds(11);
  ASSERT_THAT(Names(), ElementsAre("HealthAVGFPS", "HealthMemStatus", "HealthAVGFPS", "HealthMemStatus"));
  const auto number = [](const char* key) {
    return std::stod(std::get<std::string>(Events()[2].Parameters.At(key)));
  };
  EXPECT_EQ(number("AverageFPS"), 60);
  EXPECT_NEAR(number("SessionTime"), 110, 0.1);
  EXPECT_NEAR(number("ForegroundTime"), 10, 0.1);
}

TEST_F(AnalyticsTest, OnlyWideNumbersAndTextsKeepTheirType) {
  Manager->StartLoading();
  // The int, the flag and the null arrive as text, while int64_t and double arrive unchanged.
  Manager->TrackCustomEvent(
      "Typed", {{"int", 3}, {"long", int64_t{3}}, {"double", 3.0}, {"flag", true}, {"none", nullptr}});
  EXPECT_EQ(
      Events().at(0).Parameters,
      (Parameters{{"int", "3"}, {"long", int64_t{3}}, {"double", 3.0}, {"flag", "true"}, {"none", "null"}}));
}

TEST_F(AnalyticsTest, GrantsBecomeEarnAndSpendEventsAndCostsNone) {
  Manager->StartLoading();
  Manager->TrackTransactionEvent({"CurrencyCost", "Shop", "", {{"hard", 5, "Currency"}}, {}});
  // Earnings are logged before spendings. A currency gives its own key to the event name, while a
  // Pockle gives its kind and puts its key in ItemName. The RM entry yields no Spend event.
  Manager->TrackTransactionEvent({"ItemTransaction",
                                  "Shop",
                                  "box",
                                  {{"hard", 5, "Currency"}, {"sku", 99, "RM"}},
                                  {{"pockle_1", 2, "Pockle"}, {"upgrade", 7, "Currency"}}});
  ASSERT_THAT(Names(), ElementsAre("Earn_Pockle", "Earn_upgrade", "Spend_hard"));
  EXPECT_EQ(Events()[0].Parameters,
            (Parameters{{"ItemName", "pockle_1"}, {"Value", 2.0}, {"Origin", "Shop"}}));
  EXPECT_EQ(Events()[2].Parameters, (Parameters{{"value", 5.0}, {"Origin", "Shop"}}));
}

TEST_F(AnalyticsTest, APurchaseFollowsTheNamingRules) {
  Settings->EventsToRename = {{"IapPurchase", "Bought"}};
  Manager->StartLoading();
  RealMoneyCost cost;
  cost.RealMoneyValue = 199;
  Manager->TrackIapPurchase(BaseItemModel(), cost, "Shop");
  ASSERT_THAT(Names(), ElementsAre("Bought"));
  // The price is sent as text, with the cost's 199 unscaled.
  EXPECT_EQ(std::get<std::string>(Events()[0].Parameters.At("price")), "199");
}

}  // namespace
}  // namespace moonmill
