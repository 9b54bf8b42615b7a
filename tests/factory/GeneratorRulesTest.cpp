/*
 * Checks the rules of value, price, rank and limit on the round numbers of EconomyTest. With n
 * units owned, the next costs 10 times 2 to the power n. At level 0 a rank doubles the value as
 * well as halving the interval. The tests buy through the manager and then look at balance, units
 * and rank events, and a Restart shows what was saved.
 */
#include "EconomyTest.h"
#include "core/modifiers/GeneratorModifiersModel.h"
#include "data/costs/CurrencyCost.h"
#include "data/player/PlayerManager.h"
#include "factory/generators/GeneratorPurchaseAmountHandler.h"
#include "progression/ProgressionKeys.h"

namespace moonmill {
namespace {

using GeneratorRulesTest = EconomyTest;

TEST_F(GeneratorRulesTest, ValueFollowsRankLevelAndBonuses) {
  Boot();
  const auto value = [](int owned, bool ignoreAll = false) {
    return Generators().GetGeneratorProductionPerInterval(Config("generator_4"), owned, ignoreAll);
  };
  const auto plain = [&](int owned) { return value(owned, true); };
  // Two a unit, doubled at each rank: 3 units make 6 and one rank turns that into 12, 7 make 14
  // and two ranks give 56, 8 make 16 and three give 128.
  for (const auto [owned, expected] : {std::pair{0, 0}, {2, 4}, {3, 12}, {7, 56}, {8, 128}}) {
    EXPECT_EQ(plain(owned), expected) << owned;
  }

  auto& tables = *GeneratorModifiersModel::Instance;
  tables.SpecificGeneratorsBonusMultipliersByGroup["generator_4"].Apply("", 3);
  // Emptied first, so that 5 is its only factor: 2 x 3 x 5 is 30, or 6 with this table ignored.
  // Once a 0 is applied, the table counts as 1 and does not wipe out the value.
  tables.AllGeneratorBonusMultiplierByGroup = {};
  tables.AllGeneratorBonusMultiplierByGroup.Apply("", 5);
  EXPECT_EQ(value(1), 30);
  EXPECT_EQ(plain(1), 6);
  tables.AllGeneratorBonusMultiplierByGroup.Apply("", 0);
  EXPECT_EQ(value(1), 6);

  // Levels past the table share its last row.
  PlayerManager::Instance->SetCounter(ProgressionKeys::CurrentLevel, 7);
  Restart();
  // Five units make 10, and the last row gives 625 for two ranks where level 0 gave 4. The restart
  // has dropped the bonus of 3.
  EXPECT_EQ(plain(5), 625 * 10);
  Config("generator_4").Ranks.assign(21, {});
  EXPECT_EQ(plain(5), 0);
}

TEST_F(GeneratorRulesTest, UpgradeChargesTheSeriesAndAppliesEveryRankCrossed) {
  Boot();
  SetUnits(1);
  int rankUps = 0;
  GeneratorManager::OnGeneratorRankUp.Add(&Listener, [&] { ++rankUps; });

  // Four units on top of one cost 300 together. One point less buys none of them and takes
  // nothing.
  SetPoints(299);
  EXPECT_FALSE(Generators().PurchaseGenerator("generator_1", 4));
  EXPECT_EQ(Points(), 299);
  SetPoints(20 + 40 + 80 + 160);
  EXPECT_TRUE(Generators().PurchaseGenerator("generator_1", 4));
  EXPECT_EQ(Points(), 0);
  // Ranks 3 and 5 are both crossed, which gives a single event but both halvings: 10 to 5 to 2.5.
  EXPECT_EQ(rankUps, 1);
  EXPECT_EQ(Generators().GetProductionInterval(Config("generator_1")), 2.5);
  EXPECT_EQ(Generators().GetProductionInterval(Config("generator_2")), 10);

  Restart();
  EXPECT_EQ(State("generator_1").Amount, 5);
  EXPECT_EQ(Generators().GetProductionInterval(Config("generator_1")), 2.5);
}

TEST_F(GeneratorRulesTest, PaidUpgradesStopAtTheMaximum) {
  Boot();
  SetUnits(8);
  int rankUps = 0;
  // Added after SetUnits, so the ranks crossed while setting up are not counted.
  GeneratorManager::OnGeneratorRankUp.Add(&Listener, [&] { ++rankUps; });
  SetPoints(1e6);
  // Just 2 of the 50 fit below the limit of 10 units, and no more than those 2 are charged.
  EXPECT_TRUE(Generators().PurchaseGenerator("generator_1", 50));
  EXPECT_EQ(State("generator_1").Amount, 10);
  EXPECT_EQ(Points(), 1e6 - 2560 - 5120);
  EXPECT_EQ(rankUps, 1) << "every purchase at the last rank counts as one";
  EXPECT_FALSE(Generators().PurchaseGenerator("generator_1", 1));

  EXPECT_TRUE(Generators().PurchaseGenerator("generator_1", -4, true));
  EXPECT_EQ(State("generator_1").Amount, 6);
}

TEST_F(GeneratorRulesTest, UnlockBuysOneUnitAtThePriceTimesTheCostTables) {
  SetConfig("generator_unlock_costs", R"([{"Name": "generator_2", "Price": 40}])");
  Boot();
  GeneratorModifiersModel::Instance->AllGeneratorCostMultiplierByGroup.Apply("", 1.5);
  // The configured 40 replaces the generator's own 100 and is returned without the cost table. The
  // charge is 40 x 1.5, or 60, so 59 is refused and 100 leaves 40.
  EXPECT_EQ(std::get<double>(Generators().GetGeneratorUnlockCost("generator_2")->GetCost()), 40);
  SetPoints(59);
  EXPECT_FALSE(Generators().PurchaseGenerator("generator_2", 5));
  SetPoints(100);
  EXPECT_TRUE(Generators().PurchaseGenerator("generator_2", 5));
  EXPECT_EQ(State("generator_2").Amount, 1);
  EXPECT_EQ(Points(), 40);
  EXPECT_FALSE(Generators().PurchaseGenerator("generator_99", 1, true));

  Config("generator_3").UnlockCost = std::make_shared<CurrencyCost>("hard", 100);
  // This cost is held as a whole number, so std::get must name int32_t; asking for a double would
  // throw.
  EXPECT_EQ(std::get<int32_t>(GeneratorManager::Instance->GetGeneratorUnlockCost("generator_3")->GetCost()),
            100);
}

TEST_F(GeneratorRulesTest, CostMultiplierThatIsNoNumberCountsAsOne) {
  ExpectWarning("is no number, so");
  Boot();
  for (const auto& [text, price] : {std::pair{"0.5", 5}, {"", 10}, {"half", 10}, {"0", 0}}) {
    SetConfig("upgrade_cost_multiplier", text);
    Restart();
    EXPECT_EQ(Generators().GetGeneratorUpgradeCost("generator_4", 1)->Amount, price) << text;
  }
}

TEST_F(GeneratorRulesTest, MaxSettingOffersWhatIsAffordableUpToTheNextRank) {
  Boot();
  SetUnits(5);
  GeneratorPurchaseAmountHandler::Instance->ToggleAmount();
  // The setting has to outlast the restart.
  Restart();
  const auto offered = [] {
    return GeneratorPurchaseAmountHandler::Instance->GetPurchaseAmountForGenerator("generator_1");
  };
  // From 5 units the next ones cost 320, 640 and 1280, so 959 pays for one and 961 for two. The
  // offer ends at 3 however many points there are, as 8 units reach the next rank. With too little
  // for even one, 1 is still offered.
  for (const auto [points, units] : {std::pair{-1e9, 1}, {0, 1}, {959, 1}, {961, 2}, {1e9, 3}}) {
    SetPoints(points);
    EXPECT_EQ(offered(), units) << points;
  }
  GeneratorPurchaseAmountHandler::Instance->ToggleAmount();
  EXPECT_EQ(offered(), 1);
}

}  // namespace
}  // namespace moonmill
