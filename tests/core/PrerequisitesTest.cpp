/*
 * These tests check conditions written as JSON against the state of a player, a game or an item.
 * Most go through one helper that turns a JSON list into prerequisite objects and asks whether the
 * list passes. State is set up first and the conditions are judged afterwards. The last test
 * reaches the same conditions through items, whose validity follows the player's flags.
 */
#include "core/CoreTest.h"
#include "core/helpers/JsonHelper.h"
#include "core/prerequisites/ItemsPrerequisitesManager.h"
#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/items/ItemsManager.h"
#include "factory/idle/IdleUserManager.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {
namespace {

class PrerequisitesTest : public CoreTest {
 protected:
  static bool Passes(const std::string& json) {
    // The JSON must be a list even for one condition, and value() needs the parse to have
    // succeeded.
    return PrerequisiteHelper::CheckPrerequisites(
        JsonHelper::DeserializeObjectList<std::shared_ptr<IPrerequisite>>(json).value());
  }
};

TEST_F(PrerequisitesTest, EachKindComparesItsOwnValue) {
  const auto player = MakePlayer();
  // The timers are set relative to the test's start time, so the elapsed seconds in the cases are
  // exact: 3600 for "fed" and 10 for the popup.
  const auto now = static_cast<int64_t>(StartUtcSeconds);
  player->SetCounter("wins", 4);
  player->SetCounter("CurrentProgressionLevel", 2);
  player->ChangeCurrency("hard", 7);
  player->SetFlag("met", true);
  player->SetTimer("fed", now - 3600);
  player->SetTimer("RATE_POPUP_LAST_SHOWN", now - 10);

  // Pairs of cases sit on either side of a limit. With "fed" 3600 seconds old, "ge" 3600 passes
  // and 3601 fails; with the progression counter at 2, Level 1 passes but Level 2 does not. With
  // wins at 4, an Amount of 4 passes when no Comparison is given, while the upper-case "EQ" fails
  // although the numbers match. A date that cannot be read fails even for "ne". An event that
  // never happened counts as coming after one that did, and an OrPrereq with nothing inside fails.
  const std::vector<std::pair<std::string, bool>> cases{
      {R"("CounterPrereq", "Key": "wins", "Amount": 4)", true},
      {R"("CounterPrereq", "Key": "wins", "Amount": 3, "Comparison": "gt")", true},
      {R"("CounterPrereq", "Key": "wins", "Amount": 4, "Comparison": "lt")", false},
      {R"("CounterPrereq", "Key": "wins", "Amount": 4, "Comparison": "EQ")", false},
      {R"("CounterPrereq", "Key": "wins", "Amount": 4, "GameMode": "LimitedTimeEvent")", false},
      {R"("CurrencyPrereq", "Currency": "hard", "Amount": 7, "Comparison": "le")", true},
      {R"("FlagPrereq", "Key": "met", "Comparison": "ne")", true},
      {R"("FlagPrereq", "Key": "met", "Comparison": "gt")", false},
      {R"("TimerPrereq", "Key": "fed", "Amount": 3600, "Comparison": "ge")", true},
      {R"("TimerPrereq", "Key": "fed", "Amount": 3601, "Comparison": "ge")", false},
      {R"("TimePrereq", "Date": "2020-01-01", "Comparison": "lt")", true},
      {R"("TimePrereq", "Date": "someday", "Comparison": "ne")", false},
      {R"("GameModePrereq", "GameMode": "MainGame")", true},
      {R"("LastSceneLoadedPrereq", "SceneName": "Boot")", false},
      {R"("EventOrderPrereq", "FirstEventKey": "fed", "SecondEventKey": "never")", true},
      {R"("EventOrderPrereq", "FirstEventKey": "never", "SecondEventKey": "fed")", false},
      {R"("ProgressionLevelPrereq", "Level": 1)", true},
      {R"("ProgressionLevelPrereq", "Level": 2)", false},
      {R"("RateShownCooldownPrereq", "TimeSinceLastLastPopup": 10)", true},
      {R"("RateShownCooldownPrereq", "TimeSinceLastLastPopup": 11)", false},
      {R"("OrPrereq", "SecondPrereq": {"$type": "CounterPrereq", "Key": "absent"})", true},
      {R"("IsInMapPrereq", "MapEnabled": false)", false},
      {R"("OrPrereq")", false}};
  // Each case begins with the type name because the text is placed straight after the "$type" key;
  // the streamed fields name the case that failed.
  for (const auto& [fields, passes] : cases)
    EXPECT_EQ(Passes(R"([{"$type": )" + fields + "}]"), passes) << fields;

  // An empty list passes. In a longer one a single failure is enough: the first condition below
  // holds by default, the empty OrPrereq does not.
  EXPECT_TRUE(Passes("[]"));
  EXPECT_FALSE(Passes(R"([{"$type": "CounterPrereq"}, {"$type": "OrPrereq"}])"));
}

TEST_F(PrerequisitesTest, AnExplicitFalseChoosesThisGamesLevelOrAnotherScreen) {
  MakePlayer();
  const auto user = Make<IdleUserManager>();
  user->UpdateSavedStat("level", 3.9, true);
  user->ResetGameSavedStat("level");
  // The reset does not take away the 3 reached by the saved 3.9, which the default check still
  // sees.
  EXPECT_TRUE(Passes(R"([{"$type": "IdleLevelPrereq", "Level": 3}])"));
  EXPECT_TRUE(Passes(R"([{"$type": "IdleLevelPrereq", "Level": 0, "CheckMax": false}])"));

  // The table above fails MapEnabled false with no GameStateManager present. With a newly made
  // one, true passes and false still fails.
  Make<GameStateManager>();
  EXPECT_TRUE(Passes(R"([{"$type": "IsInMapPrereq", "MapEnabled": true}])"));
  EXPECT_FALSE(Passes(R"([{"$type": "IsInMapPrereq", "MapEnabled": false}])"));
}

TEST_F(PrerequisitesTest, AnItemIsValidWhileItsConditionsHold) {
  // The title data is set before ItemsManager loads, and the items are loaded before the manager
  // that judges them.
  TitleManager::Instance->SetValue("items", R"([{"ItemName": "plain"},
      {"ItemName": "prize", "Data": {"Prerequisites": [{"$type": "FlagPrereq", "Key": "won", "Value": true}]}}])");
  const auto player = MakePlayer();
  const auto items = Make<ItemsManager>();
  items->StartLoading();
  const auto rules = Make<ItemsPrerequisitesManager>();
  rules->StartLoading();
  EXPECT_FALSE(rules->IsItemValid(nullptr));
  EXPECT_TRUE(rules->IsItemValid(items->GetItem("plain")));
  EXPECT_FALSE(rules->IsItemValid(items->GetItem("prize")));
  // Only the flag changes here and nothing is loaded again, so the conditions are judged at the
  // time of the call.
  player->SetFlag("won", true);
  EXPECT_TRUE(rules->IsItemValid(items->GetItem("prize")));
}

}  // namespace
}  // namespace moonmill
