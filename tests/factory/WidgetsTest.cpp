/*
 * Builds ready-made labels and lists by hand on bare scene objects and checks that they follow the
 * balance, the upgrades, the generators and the purchase amount. The upgrade configuration has to
 * be set before the game boots, and the upgrades manager is added and loaded before the list of
 * upgrades is filled.
 */
#include "EconomyTest.h"
#include "core/layout/VerticalLayoutGroup.h"
#include "core/upgrades/UpgradesManager.h"
#include "factory/widgets/GeneratorDialog.h"
#include "factory/widgets/GeneratorGridItem.h"
#include "factory/widgets/PurchaseAmountLabel.h"
#include "factory/widgets/ResourceLabel.h"
#include "factory/widgets/UpgradeGridItem.h"
#include "factory/widgets/UpgradesDialog.h"

namespace moonmill {
namespace {

using engine::SceneObject;
using WidgetsTest = EconomyTest;

TEST_F(WidgetsTest, ReadyMadeListsAndLabelsFollowTheGame) {
  SetConfig("upgrades", R"({"Upgrades": [{"UpgradeName": "Oil",
      "Cost": {"$type": "ResourceCost", "ResourceKey": "points", "Amount": 5}}]})");
  Boot();
  SceneObject::Create("Manager")->Add<UpgradesManager>()->StartLoading();

  const auto balance = SceneObject::Create("Balance")->Add<engine::Label>();
  const auto follower = balance->Object().Add<ResourceLabel>();
  follower->ResourceKey = "points";
  follower->ShowCurrencyIcon = true;
  follower->InitializeLabel();

  const auto upgrades = SceneObject::Create("Upgrades")->Add<sdk::UpgradesDialog>();
  upgrades->LayoutGroup = upgrades->Object().Add<VerticalLayoutGroup>();
  upgrades->RowTemplate = engine::Prefab("factory/PlainUpgradeRow");
  upgrades->PopulateUpgardes();
  // The back end refuses the purchase, so the price comes back.
  std::vector<std::string> shown;
  // The balance starts at 7: paying 5 shows 2, and the refund shows 7 again. The label has to be
  // renewed by the time this listener reads it, so its follower is initialised first.
  ResourceManager::OnResourceBalanceChanged.Add(&Listener, [&] { shown.push_back(balance->Text()); });
  upgrades->Object().GetInChildren<UpgradeGridItem>()->OnClick();
  EXPECT_EQ(shown, (std::vector<std::string>{"<sprite name=\"points\">2", "<sprite name=\"points\">7"}));

  // The dialog lists only machines that carry its tag, so tagging one leaves a single row.
  Config("generator_3").Tag = "late";
  const auto generators = SceneObject::Create("Generators")->Add<GeneratorDialog>();
  generators->LayoutGroup = generators->Object().Add<VerticalLayoutGroup>();
  generators->RowTemplate = engine::Prefab("factory/PlainGeneratorRow");
  generators->GeneratorsTag = "late";
  generators->PopulateGenerators();
  const auto rows = generators->Object().GetAllInChildren<GeneratorGridItem>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->NameLabel->Text(), "generator_3");

  const auto amount = SceneObject::Create("Amount")->Add<engine::Label>();
  amount->Object().Add<PurchaseAmountLabel>();
  generators->ChangePurchaseAmount();
  // This label names the chosen step itself, not cut to what a machine has left.
  EXPECT_EQ(amount->Text(), "Buy 10");
}

}  // namespace
}  // namespace moonmill
