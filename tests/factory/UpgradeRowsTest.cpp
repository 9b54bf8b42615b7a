/*
 * Checks what the rows that sell machine units show and do: the row on the floor, the rows of the
 * dialog and a ready-made row built by hand. The tests set units, balance or modifiers, then read
 * labels, bars and buttons, mostly without running a frame, so the rows have to follow each change
 * at once. The floor and dialog rows share the chosen purchase amount through one handler, so what
 * a row offers depends on how often it has been toggled before.
 */
#include <gmock/gmock.h>

#include "EconomyTest.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/format/FormatHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "core/widgets/ShownAmount.h"
#include "factory/controls/GlimmetGameplayGridItem.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/generators/GeneratorPurchaseAmountHandler.h"
#include "factory/idle/ResourceCost.h"
#include "factory/upgrades/GlimmetGeneratorGridItem.h"
#include "factory/upgrades/ProductionText.h"
#include "factory/upgrades/ShowUpgradesButton.h"
#include "factory/upgrades/WorkshopGeneratorGridItem.h"
#include "factory/widgets/GeneratorDialog.h"
#include "shell/navigation/GameStateManager.h"
#include "support/EventRecorder.h"

namespace moonmill {
namespace {

using engine::Scenes;

class UpgradeRowsTest : public EconomyTest {
 public:
  void SetUp() override {
    Boot();
    GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
    Game.RunSeconds(1);
    // Set after the second has run, so that whatever the game may have earned meanwhile is
    // overwritten and each test starts with one unit and no points.
    SetUnits(1);
    SetPoints(0);
  }
  std::vector<engine::Ref<GlimmetGeneratorGridItem>> OpenDialog() {
    // The button may be inactive, so the search includes inactive objects. The rows come back with
    // the owned machine first and the next locked one after it, which the tests rely on when they
    // index them.
    Scenes::FindFirst<ShowUpgradesButton>(engine::Include::Inactive)->ShowUpgrades();
    Game.RunSeconds(1);
    return Scenes::FindAll<GlimmetGeneratorGridItem>();
  }
};

TEST_F(UpgradeRowsTest, ProductionIsCutToFiveCharactersUnlessScientific) {
  // 1.5e27 has six characters; cut to five it would read 1.5e2, another number altogether.
  for (const auto& [value, text] : {std::pair{999.0, "999"}, {1234.0, "1.23k"}, {1.5e27, "1.5e27"}}) {
    Config("generator_1").BaseBonus = value;
    EXPECT_EQ(ProductionText(Config("generator_1")), MarkSuffixes(text));
  }
}

TEST_F(UpgradeRowsTest, FloorRowFollowsBalanceModifiersAndTheLastRank) {
  const auto row = Scenes::FindFirst<WorkshopGeneratorGridItem>();
  EXPECT_FALSE(row->PurchaseButton->Interactable);
  SetPoints(20);
  row->PurchaseButton->Click();
  EXPECT_EQ(row->LevelLabel->Text(), "LV. 2");

  const auto bonus = std::make_shared<AllGeneratorBonusMultiplier>();
  bonus->Multiplier = 10;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
  // Two units at 2 each make 4, and the bonus of 10 makes 40.
  EXPECT_TRUE(row->GenerationLabel->Text().ends_with("x40"));
  GameplayModifiersManager::Instance->RemoveGameplayModifier(bonus);
  EXPECT_TRUE(row->GenerationLabel->Text().ends_with("x4"));

  SetUnits(8);
  // The last rank is at 8, so the bar is full although two more units can be bought; at 10 none is
  // left to buy.
  EXPECT_EQ(row->UpgradeProgressBar->BarFill->Value(), 1);
  SetUnits(10);
  EXPECT_TRUE(row->MaxLevelButton->ActiveSelf());
  EXPECT_FALSE(row->PurchaseButton->Object().ActiveSelf());
}

// Units owned within the rank, of the rank's size; the ghost one unit further. Ranks at 3, 5 and 8.
TEST_F(UpgradeRowsTest, FloorRowBarsShowTheWayToTheNextRank) {
  const auto row = Scenes::FindFirst<WorkshopGeneratorGridItem>();
  struct Case {
    int Units;
    float Bar, Ghost;
  };
  // Four units are one past the rank at 3 on a way of two to 5, hence 1/2, and the ghost's fifth
  // unit fills the bar. At 5 the count starts anew on a way of three. At 8, the last rank, both
  // bars are full.
  for (const Case& step : {Case{1, 1 / 3.0f, 2 / 3.0f}, {4, 0.5f, 1}, {5, 0, 1 / 3.0f}, {8, 1, 1}}) {
    SetUnits(step.Units);
    EXPECT_FLOAT_EQ(row->UpgradeProgressBar->BarFill->Value(), step.Bar) << step.Units;
    EXPECT_FLOAT_EQ(row->GhostUpgradeProgressBar->BarFill->Value(), step.Ghost) << step.Units;
    // A change of balance shows them again, just as they were.
    SetPoints(step.Units);
    EXPECT_FLOAT_EQ(row->UpgradeProgressBar->BarFill->Value(), step.Bar) << step.Units;
    EXPECT_FLOAT_EQ(row->GhostUpgradeProgressBar->BarFill->Value(), step.Ghost) << step.Units;
  }
}

// The row keeps the text of its last price; it has to be the one that the price of the moment would give.
TEST_F(UpgradeRowsTest, FloorRowShowsThePriceOfTheMomentAfterEveryChange) {
  const auto row = Scenes::FindFirst<WorkshopGeneratorGridItem>();
  // Asks for the cost anew each time with the amount now chosen, so a kept text that was not
  // renewed shows up as a difference. The button has to agree with the same cost.
  const auto expectOffer = [&](const char* after) {
    const auto cost = GeneratorManager::Instance->GetGeneratorUpgradeCost(
        "generator_1",
        GeneratorPurchaseAmountHandler::Instance->GetPurchaseAmountForGenerator("generator_1"));
    EXPECT_EQ(row->PurchaseLabel->Text(), ShownCost(cost)) << after;
    EXPECT_EQ(row->PurchaseButton->Interactable, cost->HasEnough()) << after;
  };
  SetPoints(15);
  expectOffer("a balance too small");
  SetPoints(20);
  expectOffer("a balance that suffices");
  row->PurchaseButton->Click();
  expectOffer("a purchase");
  SetPoints(1000);
  GeneratorPurchaseAmountHandler::Instance->ToggleAmount();
  expectOffer("buying up to the next rank");
  GeneratorPurchaseAmountHandler::Instance->ToggleAmount();
  expectOffer("buying one again");

  const auto discount = std::make_shared<AllGeneratorCostMultiplier>();
  discount->Multiplier = 0.5;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(discount);
  SetPoints(21);
  expectOffer("a cheaper price");
  GameplayModifiersManager::Instance->RemoveGameplayModifier(discount);
  SetPoints(20);
  expectOffer("the price restored");
}

TEST_F(UpgradeRowsTest, DialogListsTheNextLockedMachineAtItsUnlockPrice) {
  const auto rows = OpenDialog();
  ASSERT_EQ(rows.size(), 2u);
  SetPoints(99);
  // The > closes the markup before the figure, so a price such as 1100 would not pass.
  EXPECT_TRUE(rows[1]->BuyButtonLabel->Text().ends_with(">100"));
  EXPECT_FALSE(rows[1]->BuyButton->Interactable);
  // A machine not yet built shows no "x0" and "0s".
  for (const auto& figure : rows[1]->Figures) EXPECT_FALSE(figure->ActiveSelf());
  SetPoints(100);
  rows[1]->BuyButton->Click();
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(rows[1]->LevelLabel->Text(), "LVL 1");
  for (const auto& figure : rows[1]->Figures) EXPECT_TRUE(figure->ActiveSelf());
  // The bought row stays and turns into an owned one, while a new row appears for the next locked
  // machine.
  EXPECT_EQ(rows[0]->Object().Parent()->GetAllInChildren<GlimmetGeneratorGridItem>().size(), 3u);
  EXPECT_EQ(rows[1]->GeneratorIcon->Object().Scale().X, -1);
}

TEST_F(UpgradeRowsTest, AMachineThatCostsNothingSaysFreeOnBothButtons) {
  // Changed before the dialog opens, so that its rows are made with the new price. The floor's
  // item already exists and is refreshed by hand below.
  dynamic_cast<ResourceCost&>(*Config("generator_2").UnlockCost).Amount = 0;
  const auto rows = OpenDialog();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[1]->BuyButtonLabel->Text().ends_with(">FREE!"));
  const auto floor = Scenes::FindAll<GlimmetGameplayGridItem>(engine::Include::Inactive);
  const auto second = std::ranges::find(floor, "generator_2", &GlimmetGameplayGridItem::GeneratorName);
  ASSERT_NE(second, floor.end());
  (*second)->RefreshUnlockButton();
  EXPECT_TRUE((*second)->UnlockCostLabel->Text().ends_with(">FREE!"));
}

TEST_F(UpgradeRowsTest, APurchaseReportsWhereItWasMade) {
  const auto analytics = std::make_shared<EventRecorder>();
  AnalyticsManager::Instance->AnalyticsServices.push_back(analytics);
  SetPoints(170);
  Scenes::FindFirst<WorkshopGeneratorGridItem>()->PurchaseButton->Click();
  OpenDialog()[0]->BuyButton->Click();
  // Keeps only the machine events, since the recorder may have taken down others as well.
  std::erase_if(analytics->Events, [](const std::string& event) { return !event.starts_with("GENERATOR_"); });
  EXPECT_THAT(analytics->Events, testing::ElementsAre("GENERATOR_GENERATOR_UPGRADED generator_1 2 gameplay 1",
                                                      "GENERATOR_GENERATOR_UPGRADED generator_1 3 panel"));
}

TEST_F(UpgradeRowsTest, BuyingUpToTheNextRankSaysHowManyUnitsEachButtonBuys) {
  const auto floorRow = Scenes::FindFirst<WorkshopGeneratorGridItem>();
  const auto badge = [](const engine::Ref<engine::Label>& label) {
    // Whether the badge shows is decided by the label's parent, so the text alone would not tell.
    return label->Object().Parent()->ActiveInHierarchy() ? label->Text() : "(hidden)";
  };
  SetPoints(700);
  EXPECT_EQ(badge(floorRow->PurchaseAmountLabel), "(hidden)");
  GeneratorPurchaseAmountHandler::Instance->ToggleAmount();
  // Read before the purchase, because buying moves the row on to the next rank. From one unit to
  // the rank at 3 it is +2.
  const std::string shown = badge(floorRow->PurchaseAmountLabel);
  EXPECT_EQ(badge(OpenDialog()[0]->BuyAmountLabel), shown);
  floorRow->PurchaseButton->Click();
  EXPECT_EQ(shown, "+" + std::to_string(State("generator_1").Amount - 1));
  EXPECT_NE(shown, "+1");

  GeneratorPurchaseAmountHandler::Instance->ToggleAmount();
  EXPECT_EQ(badge(floorRow->PurchaseAmountLabel), "(hidden)");
  EXPECT_EQ(badge(Scenes::FindAll<GlimmetGeneratorGridItem>()[0]->BuyAmountLabel), "(hidden)");
}

TEST_F(UpgradeRowsTest, ReadyMadeRowFollowsTheBuyAmountAndNeverOffersPastTheMaximum) {
  const auto root = engine::SceneObject::Create("List");
  const auto dialog = root->Add<GeneratorDialog>();
  const auto row = root->Add<GeneratorGridItem>();
  row->BuyQuantityLabel = engine::SceneObject::Create("Quantity", root)->Add<engine::Label>();
  row->PopulateGeneratorGridItem(Generators().GetGeneratorByName("generator_1"));
  SetPoints(700);
  // One of at most ten units is owned, so the larger steps are all cut to the nine that remain.
  // The eighth change comes back to one, and the purchase below therefore takes the machine from 1
  // to 2.
  for (const char* offer : {"Buy 9", "Buy 9", "Buy 9", "Buy 9", "Rank up", "Rank up", "Buy 5", "Buy 1"}) {
    dialog->ChangePurchaseAmount();
    EXPECT_EQ(row->BuyQuantityLabel->Text(), offer);
  }
  EXPECT_TRUE(row->PurchaseGenerator());
  EXPECT_EQ(State("generator_1").Amount, 2);
}

}  // namespace
}  // namespace moonmill
