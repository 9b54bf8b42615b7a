/*
 * Checks the rules behind the workers without their widgets: the upgrade table, what a card sets
 * off, how bonuses reach the machines, and the tier bar. WorkersFixture records events as lines,
 * and the tests compare their order as well as their content. Restarts prove that bonuses are
 * neither lost nor applied twice. The last test leaves the fixture's tables aside and goes through
 * the data that the game ships with.
 */
#include "core/widgets/ProgressBar.h"
#include "workers/WorkersFixture.h"

namespace moonmill {
namespace {

using PockleRules = WorkersFixture;

TEST(PockleTable, RanksBonusesPricesAndSkinsFollowTheLevel) {
  const PocklesUpgradeModel table{.CostMultPerLevel = 10,
                                  .CostMultPerTier = 100,
                                  .BonusMultPerLevel = 1,
                                  .BonusMultPerTier = 2,
                                  .TierProgression = {{3, 2}, {10, 5}},
                                  .SkinProgression = {{3, "apron"}, {10, "cloak"}}};
  // The bonus is the level plus 2 for each rank reached: level 10 has two ranks, so 10 + 2 * 2 =
  // 14. The cost is 10 per level plus 100 for each rank held at the level being bought. Level 2
  // therefore costs 20 + 100 = 120, as it leads to level 3, and level 9 costs 90 + 200 = 290. Rank
  // -1 means that no rank is reached, and such a level already wears the first skin.
  const struct {
    int Level, Rank;
    double Bonus;
    int Cost;
    const char* Skin;
  } cases[] = {{1, -1, 1, 10, "apron"},
               {2, -1, 2, 120, "apron"},
               {3, 0, 5, 130, "apron"},
               {9, 0, 11, 290, "apron"},
               {10, 1, 14, 300, "cloak"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.Level);
    EXPECT_EQ(table.RankIndexAt(expected.Level), expected.Rank);
    EXPECT_EQ(table.BonusAt(expected.Level), expected.Bonus);
    EXPECT_EQ(table.CostAt(expected.Level), expected.Cost);
    EXPECT_EQ(table.SkinAt(expected.Level), expected.Skin);
  }
}

TEST_F(PockleRules, TheFirstCardUnlocksAutomatesAndSelects) {
  Lines& events = Record();
  Grant("pockle_1");
  // The machine is automated before the Pockle is reported as selected, and the unlock is reported
  // after both. Listeners may count on that order.
  EXPECT_EQ(events, (Lines{"bonus", "PockleAutomated generator_1", "changed",
                           "POCKLE_NEW_SELECTED pockle_1 generator_1", "unlocked",
                           "POCKLE_POCKLE_UNLOCKED pockle_1", "bonus", "earned"}));
  EXPECT_TRUE(Generators()->IsGeneratorAutomated(First));

  events.clear();
  Grant("pockle_1");
  // A further card changes only the bonus and the tally: no second unlock or selection, and the
  // level stays at 1.
  EXPECT_EQ(events, (Lines{"bonus", "earned"}));
  EXPECT_EQ(Pockles()->GetPockleLevel("pockle_1"), 1);
}

TEST_F(PockleRules, OnlyAPockleWorthSwitchingToIsNew) {
  // The first Pockle of each machine goes to work at once, so it is not new. Of those that follow,
  // only pockle_12 and pockle_15 are worth a switch.
  const std::pair<const char*, bool> grants[] = {{"pockle_1", false}, {"pockle_7", false},
                                                 {"pockle_12", true}, {"pockle_6", false},
                                                 {"pockle_3", false}, {"pockle_15", true}};
  for (const auto& [pockleId, isNew] : grants) {
    Grant(pockleId);
    EXPECT_EQ(Player()->ItemHasNeverBeenSeen(pockleId), isNew) << pockleId;
  }
  EXPECT_EQ(Pockles()->GetPockleInGenerator(First), "pockle_1");
  // Putting it to work counts as having seen it.
  Pockles()->ChangePockleSelected(First, "pockle_12");
  EXPECT_FALSE(Player()->ItemHasNeverBeenSeen("pockle_12"));
}

TEST_F(PockleRules, BonusesMultiplyAndTheExtraOneComesOnceAcrossRestarts) {
  const double price = PiecePrice(First);
  const double interval = Interval(First);
  Grant("pockle_1");
  RaiseTo("pockle_1", 3);
  EXPECT_EQ(PiecePrice(First), price * 7);
  EXPECT_EQ(Interval(First), interval);

  Grant("pockle_7");
  Grant("pockle_12");
  // The second round follows a restart. The factors 7 * 3 * 3 make 63, and a bonus applied once
  // more at load would push the price above that or the interval below half.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(PiecePrice(First), price * 7 * 3 * 3);
    EXPECT_EQ(Interval(First), interval / 2);
    Restart();
  }
}

TEST_F(PockleRules, AMachineNotYetOwnedGetsItsBonusAtThePurchase) {
  const double price = PiecePrice(Second);
  Grant("pockle_3");
  EXPECT_EQ(Pockles()->GetPockleInGenerator(Second), "pockle_3");
  // The Pockle is already selected, but its bonus of 3 has to wait until the machine is bought.
  EXPECT_EQ(PiecePrice(Second), price);
  Generators()->UnlockGenerator(Second, true);
  EXPECT_EQ(PiecePrice(Second), price * 3);
}

TEST_F(PockleRules, APockleOfNoMachineIsOnlyUnlocked) {
  ExpectWarning("Unable to get generator current index");
  ExpectWarning("Unable to persist pockle selected");
  Lines& events = Record();
  Grant("pockle_16");
  // Neither automation nor selection is among the events, as there is no machine to work at.
  EXPECT_EQ(events, (Lines{"bonus", "unlocked", "POCKLE_POCKLE_UNLOCKED pockle_16", "bonus", "earned"}));
  events.clear();
  Pockles()->ChangePockleSelected("generator_8", "pockle_16");
  // A choice that cannot be stored must not be announced.
  EXPECT_EQ(events, Lines());
}

TEST_F(PockleRules, AMachineWithoutAnExtraBonusIsAutomatedAgainAtLoad) {
  // With no extra bonuses configured, loading must still automate a machine that has a worker. The
  // automation is taken away first, so only the load can bring it back.
  SetConfig("pockles_generators", "[]");
  Grant("pockle_1");
  Generators()->DeautomateCollection(First);
  Restart();
  EXPECT_TRUE(Generators()->IsGeneratorAutomated(First));
}

TEST_F(PockleRules, TheTierBarIsFullBeforeAPromotionAndWhereARankHasNoSteps) {
  SetTables(5);
  Restart();
  const auto bar = engine::Instantiate(engine::Prefab("ui/Bar"))->Get<ProgressBar>();
  // The bar is empty at levels 1 and 3, where a rank begins, and full at 2 and 4, one step before
  // a promotion. At levels 0 and 5 there are no steps to fill, and it reads full rather than
  // dividing by zero.
  const float fills[] = {1, 0, 1, 0, 1, 1};
  for (int level = 0; level <= 5; ++level) {
    RaiseTo("pockle_1", level);
    Pockles()->UpdatePockleTierProgressBar(bar, Pockles()->GetPockleModel("pockle_1"));
    EXPECT_EQ(bar->BarFill->Value(), fills[level]) << level;
  }
}

using ShippedPockles = support::GameTest;

TEST_F(ShippedPockles, EveryOneHasItsCardsSkinsAndSkill) {
  Boot();
  Game.RunFrames(2);
  const auto figure = engine::SceneObject::Create("Figure")->Add<engine::Skeleton>();
  for (const PocklePtr& pockle : PocklesManager::Instance->GetAllPockles()) {
    SCOPED_TRACE(pockle->Id);
    const PocklesUpgradeModel& table = *pockle->UpgradeModel;
    int cards = 0;
    for (const auto& rank : table.TierProgression) cards += rank.AmountCards;
    // A limit below the sum of all ranks would make the last promotion impossible to reach.
    EXPECT_GE(table.CardsLimit, cards);
    figure->SetData(PocklesManager::Instance->GetPockleSkeleton(pockle->Id));
    // SetSkin tells whether the skeleton has the skin, so a wrong id in the table shows up here.
    for (const auto& skin : table.SkinProgression) EXPECT_TRUE(figure->SetSkin(skin.SkinId));

    const auto skill = ManagersSkillsManager::Instance->GetSkillForManager(pockle);
    // Not every Pockle has a skill, and the rest applies only to those that do.
    if (!skill) continue;
    EXPECT_TRUE(engine::Sprite::Exists(skill->GetSkillIconName()));
    // Both texts must name the duration from the table, so that changing one without the other is
    // noticed.
    const std::string seconds = engine::Format("{0} seconds", table.SkillDuration);
    EXPECT_NE(skill->GetSkillDescription().find(seconds), std::string::npos);
    EXPECT_NE(skill->GetSkillShortDescription().find(seconds), std::string::npos);
  }
}

}  // namespace
}  // namespace moonmill
