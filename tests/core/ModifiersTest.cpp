/*
 * Applies gameplay modifiers read from JSON and checks the multiplier tables they change. The
 * GameplayModifiersManager applies and removes modifiers, the GeneratorModifiersModel holds the
 * results by group, and the UpgradesManager feeds in the modifiers of owned upgrades. The numbers
 * after a removal matter as much as those after applying, since tables are adjusted step by step.
 */
#include "core/CoreTest.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/JsonHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorModifiersModel.h"
#include "core/upgrades/UpgradesManager.h"
#include "data/backend/BackendManager.h"
#include "data/player/PlayerEvents.h"

namespace moonmill {
namespace {

class ModifiersTest : public CoreTest {
 protected:
  static GameplayModifierList Read(std::string_view json) {
    return JsonHelper::DesarializeObject<GameplayModifierList>(json).value();
  }

  // Declared before the manager, so the tables exist by the time anything can be applied.
  engine::Ref<GeneratorModifiersModel> Tables = Make<GeneratorModifiersModel>();
  engine::Ref<GameplayModifiersManager> Manager = Make<GameplayModifiersManager>();
};

TEST_F(ModifiersTest, GroupsAddWithinAndMultiplyBetween) {
  ExpectWarning("Null list of modifiers");
  GameplayModifiersManager::OnGameplayModifiersApplied.Add(&Listener, [this] { Heard.push_back("applied"); });
  GameplayModifiersManager::OnGameplayModifiersRemoved.Add(&Listener, [this] { Heard.push_back("removed"); });
  const auto modifiers = Read(R"([null,
      {"$type": "AllGeneratorBonusMultiplier", "Multiplier": 2},
      {"$type": "AllGeneratorBonusMultiplier", "Multiplier": 2, "Group": "a", "Tag": "ad"},
      {"$type": "AllGeneratorBonusMultiplier", "Multiplier": 3, "Group": "a"}])");
  const MultiplierTable& bonus = Tables->AllGeneratorBonusMultiplierByGroup;
  Manager->ApplyGameplayModifiers(modifiers);
  // Group a is 1 + (2 - 1) + (3 - 1) = 4, and the ungrouped 2 multiplies it to 8. Without the
  // tagged modifier the group is 3 and the result 6.
  EXPECT_EQ(bonus.Result(), 8);
  Manager->RemoveGameplayModifiersWithTag("ad");
  EXPECT_EQ(bonus.Result(), 6);

  // A change of game mode takes off all applied modifiers, but leaves the group's entry in the
  // table at 1.
  GameModeManager::ChangeToMainGame("");
  EXPECT_THAT(Manager->AppliedModifiers, IsEmpty());
  EXPECT_EQ(bonus.Entries().At("a"), 1);
  Manager->ApplyGameplayModifiers(std::nullopt);
  // Index 0 is the null entry, so this is the ungrouped modifier, which is already off. Removing
  // it once more still changes the table and takes the result from 1 to 0.5. Doing the same for
  // the grouped one drops the entry of group a.
  Manager->RemoveGameplayModifier(modifiers[1]);
  EXPECT_EQ(bonus.Result(), 0.5);
  Manager->RemoveGameplayModifier(modifiers[2]);
  EXPECT_FALSE(bonus.Entries().Contains("a"));
  // The four removals are the tag, the mode change and the two single ones. The null list gives a
  // warning and no event.
  EXPECT_THAT(Heard, ElementsAre("applied", "removed", "removed", "removed", "removed"));
}

TEST_F(ModifiersTest, EachKindChangesItsOwnTables) {
  ExpectWarning("Empty list of generators names");
  Manager->ApplyGameplayModifiers(Read(R"([
      {"$type": "AllGeneratorTimeMultiplier", "Multiplier": 2},
      {"$type": "AllGeneratorCostMultiplier", "Multiplier": 3},
      {"$type": "SpecificGeneratorBonusMultiplier", "Multiplier": 4, "GeneratorNames": ["one", "", "two"]},
      {"$type": "SpecificGeneratorTimeMultiplier", "Multiplier": 5, "GeneratorNames": ["one"]},
      {"$type": "SpecificGeneratorCostMultiplier", "Multiplier": 6, "GeneratorNames": ["one"]},
      {"$type": "SpecificGeneratorCostMultiplier", "Multiplier": 7, "GeneratorNames": []}])"));
  EXPECT_EQ(Tables->AllGeneratorTimeMultiplierByGroup.Result(), 2);
  EXPECT_EQ(Tables->AllGeneratorCostMultiplierByGroup.Result(), 3);
  EXPECT_EQ(Tables->SpecificGeneratorsBonusMultipliersByGroup.size(), 2);
  EXPECT_EQ(Tables->SpecificGeneratorsBonusMultipliersByGroup.At("two").Result(), 4);
  EXPECT_EQ(Tables->SpecificGeneratorsTimeMultipliersByGroup.At("one").Result(), 5);
  EXPECT_EQ(Tables->SpecificGeneratorsCostMultipliersByGroup.At("one").Result(), 6);
  // The warning names the kind of modifier whose list is empty, and the other modifiers are still
  // applied.
  EXPECT_EQ(Log.Count("'SpecificGeneratorCostMultiplier'. Empty list"), 1);
  Manager->RemoveAllGameplayModifiers();
  // Removing everything resets the table of a generator to 1 but keeps the table itself.
  EXPECT_EQ(Tables->SpecificGeneratorsBonusMultipliersByGroup.At("two").Result(), 1);
}

TEST_F(ModifiersTest, OwnedUpgradesApplyAtLoadAndARefusedPurchaseIsPaidBack) {
  ExpectWarning("Fail trying to get upgrade by name: retired");
  TitleManager::Instance->SetValue("upgrades", R"({"Upgrades": [{"UpgradeName": "oil",
      "Cost": {"$type": "CurrencyCost", "CurrencyKey": "hard", "Amount": 4},
      "GameplayModifiers": [{"$type": "AllGeneratorTimeMultiplier", "Multiplier": 2}]}]})");
  const auto player = MakePlayer();
  // The save holds the owned names as JSON text and has to be there before StartLoading. The
  // unknown name retired costs a warning, and oil is still applied.
  player->GetPlayerInfoModel()->Data["Upgrades"] = R"(["retired", "oil"])";
  player->ChangeCurrency("hard", 10);
  // Subscribed after the 10 are paid in, so Heard holds just the changes made by the purchase.
  PlayerEvents::OnCurrencyBalanceChanged.Add(
      &Listener, [this](const std::string&, int delta) { Heard.push_back(std::to_string(delta)); });
  Make<AnalyticsManager>();
  Make<BackendManager>();
  const auto upgrades = Make<UpgradesManager>();
  upgrades->StartLoading();
  EXPECT_EQ(Log.Count("upgrade by name: retired"), 1);

  upgrades->BuyUpgrade("oil");
  RunFrames(2);
  // The price of 4 is taken first and given back when the purchase fails. The multiplier stays at
  // 2, so oil wasn't applied a second time.
  EXPECT_THAT(Heard, ElementsAre("-4", "4"));
  EXPECT_EQ(Tables->AllGeneratorTimeMultiplierByGroup.Result(), 2);
}

}  // namespace
}  // namespace moonmill
