/*
 * Runs costs, purchases, bundles and drop tables against small catalogues given to `UseItems`, and
 * at the end against the shipped one. A grant is opened down to plain items and currencies, and
 * the tests compare these with the player's balances and with the ledger's event texts, where
 * minus is spent and plus is gained. Those texts are compared whole, so the order of their entries
 * counts too.
 */
#include "data/CatalogueFixture.h"
#include "engine/ui/Localization.h"

namespace moonmill {
namespace {

using TransactionsTest = CatalogueFixture;

TEST_F(TransactionsTest, ACompositeCostTakesFromSeveralRecordsAndCanBeUndone) {
  UseItems();
  const auto cost = engine::FromJson<std::shared_ptr<ICost>>(R"({"$type": "CompositeCost", "Costs": [
      {"$type": "CurrencyCost", "CurrencyKey": "hard", "Amount": 10},
      {"$type": "ItemCost", "ItemName": "hat", "Amount": 5}]})");
  Player().ChangeCurrency("hard", 10);
  Grant("hat", 3);
  // Three hats are short of five, so the whole cost is out of reach although the ten gems are
  // there.
  EXPECT_FALSE(cost->HasEnough());
  Grant("hat", 4);
  EXPECT_TRUE(cost->HasEnough());

  // The two grants make seven hats, so 7 - 5 leaves two. Both parts of the cost appear in a single
  // event.
  cost->DeductCost("shop", true);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Owned(), Texts{"hat:2"});
  EXPECT_EQ(Ledger->Events, Texts{"CompositeCost shop -hard:10 -hat:5"});

  // Puts back what the deduction took from each record: ten gems, and five hats on top of the two
  // left.
  cost->RevertDeductCost();
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Player().GetItemBalance("hat"), 7);
}

TEST_F(TransactionsTest, APricedBundleIsChargedOnceAndReportedInOneEvent) {
  ExpectWarning("Item with name ghost was not found");
  UseItems(R"({"$type": "BundleItemModel", "ItemName": "pack",
      "Cost": {"$type": "CurrencyCost", "CurrencyKey": "hard", "Amount": 10}, "Items": [
      {"$type": "DropableItemModel", "ItemName": "card", "Amount": 5},
      {"$type": "DropableItemModel", "ItemName": "ghost"},
      {"$type": "DropableCurrencyModel", "CurrencyKey": "upgrade", "Amount": 3}]})");
  GlimmetItemTransaction purchase("pack", 2);
  // The same object is applied again further down, once the gems are there, so a refusal must
  // leave nothing behind in it or on the player.
  EXPECT_EQ(purchase.ApplyTransaction("shop", true).Error, "not_enough");
  EXPECT_EQ(GlimmetItemTransaction("ghost", 1).ApplyTransaction("shop", true).Error, "Item doesn't exist.");
  EXPECT_EQ(Owned(), Texts{});

  ExpectError("Transaction Error! Item 'ghost' not found");
  Player().ChangeCurrency("hard", 10);
  // Two packs double the contents, 2 x 5 cards and 2 x 3 upgrades, while the cost is taken once,
  // as 10. The unknown `ghost` is logged and left out, and the entry after it is still granted.
  EXPECT_EQ(purchase.ApplyTransaction("shop", true).ToString(),
            "Items: card (10)/  \n Currencies: upgrade:6 / ");
  EXPECT_EQ(Ledger->Events, Texts{"ItemTransaction shop -hard:10 +pack:2 +upgrade:6 +card:10"});

  // A grant does not ask for the price: the gems are at zero by now, and five more cards still
  // arrive.
  Grant("pack");
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Owned(), Texts{"card:15"});
  EXPECT_EQ(Player().GetItemLifetimeAmount("card"), 15);
}

TEST(DropTableTest, ARollDrawsByShareWithTiesToTheEarlierEntry) {
  // A roll is a share of the total weight. With 1, 1 and 2 the first entry reaches up to 1/4 and
  // the second up to 1/2, so 0.25 still draws the first and 0.26 the second. An entry without
  // weight is passed over even by a roll of 0, unless none has any, and then the first is drawn.
  const struct {
    std::vector<float> Weights;
    float Roll;
    size_t Drawn;
  } cases[] = {{{1, 1, 2}, 0.25f, 0}, {{1, 1, 2}, 0.26f, 1}, {{1, 1, 2}, 0.5f, 1},
               {{1, 1, 2}, 1, 2},     {{0, 1}, 0, 0},        {{0, 0}, 0.7f, 0}};
  for (const auto& [weights, roll, drawn] : cases) {
    DropableList entries;
    for (const float weight : weights)
      entries.emplace_back(std::make_shared<DropableItemModel>())->Weight = weight;
    EXPECT_EQ(ItemTransaction::EntryAt(entries, roll), entries[drawn]) << roll;
  }
  EXPECT_EQ(ItemTransaction::EntryAt({}, 0), nullptr);
}

TEST_F(TransactionsTest, ATableStopsDrawingWhatCanNoLongerDrop) {
  UseItems(R"({"ItemName": "relic", "IsStackable": true, "Data": {"Prerequisites": [
        {"$type": "ItemLifetimeAmount", "ItemName": "relic", "Amount": 2, "Comparison": "lt"}]}},
      {"$type": "DroptableItemModel", "ItemName": "relics", "Items": [
        {"$type": "DropableItemModel", "ItemName": "relic"}]},
      {"$type": "DroptableItemModel", "ItemName": "box", "Items": [
        {"$type": "DropableItemModel", "ItemName": "relics", "Weight": 1e6},
        {"$type": "DropableCurrencyModel", "CurrencyKey": "hard"}]})");
  LoadPrerequisites();
  // The huge weight makes `relics` the all but certain draw for as long as it can give something.
  // After two relics the lifetime limit shuts it, so of the five draws the other three go to the
  // gems.
  Grant("box", 5);
  EXPECT_EQ(Owned(), Texts{"relic:2"});
  EXPECT_EQ(Gems(), 3);
  EXPECT_TRUE(Grant("relics").Items.empty());
}

TEST_F(TransactionsTest, ANestedNoDuplicateBoxOpensOnceAndPaysGemsWhenEmpty) {
  UseItems(R"({"$type": "DroptableItemModel", "ItemName": "box", "Class": "NoDuplicatedLootbox", "Items": [
        {"$type": "DropableItemModel", "ItemName": "hat", "Weight": 1000},
        {"$type": "DropableItemModel", "ItemName": "bench", "Weight": 0.1}]},
      {"$type": "BundleItemModel", "ItemName": "gift", "Items": [
        {"$type": "DropableItemModel", "ItemName": "box", "Amount": 9}]})");
  TitleManager::Instance->SetValue("hard_exchange_decoration", "40");
  // The totals fit three draws, one for each gift and not one for each of its nine boxes: the hat,
  // the bench and then, with nothing new left, the 40 gems set above.
  Grant("gift", 3);
  EXPECT_EQ(Owned(), (Texts{"hat:1", "bench:1"}));
  EXPECT_EQ(Gems(), 40);
}

TEST_F(TransactionsTest, ABundleThatContainsItselfStillEnds) {
  ExpectError("Item 'a' contains itself through 'b'");
  UseItems(
      R"({"$type": "BundleItemModel", "ItemName": "a", "Items": [{"$type": "DropableItemModel", "ItemName": "b"}]},
      {"$type": "BundleItemModel", "ItemName": "b", "Items": [null,
        {"$type": "DropableItemModel", "ItemName": "a"}, {"$type": "DropableItemModel", "ItemName": "hat"}]})");
  // `b` leads back to `a`. That entry is dropped with an error, the null one is passed over, and
  // the hat behind them is still granted.
  Grant("a");
  EXPECT_EQ(Owned(), Texts{"hat:1"});
}

TEST_F(TransactionsTest, ACompositeKeepsItsResultsApart) {
  Player().SetCounter("c", 1);
  const auto result =
      engine::FromJson<std::shared_ptr<ITransaction>>(R"({"$type": "CompositeTransaction", "Transactions": [
      {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 4},
      {"$type": "SetCounterTransaction", "Key": "c", "Value": 2, "Increment": true},
      {"$type": "SetFlagTransaction", "Key": "f", "Value": true}]})")
          ->ApplyTransaction("task", true);
  // Each part's result is stored under its position as text, "0" for the first, while the
  // composite's own currency list stays empty.
  const auto part = [&](const char* key) {
    return std::get<std::shared_ptr<TransactionResultModel>>(result.CustomResult.At(key));
  };
  EXPECT_TRUE(result.Currencies.empty());
  EXPECT_EQ(TransactionResultModelExtension::GetCurrencyLocalizationForLootbox(part("0").get(), "hard"),
            "x4");
  // With `Increment` the result holds the step of 2, while the counter itself goes from 1 to 3.
  EXPECT_EQ(std::get<engine::Value>(part("1")->CustomResult.At("c")), engine::Value(2));
  EXPECT_EQ(Player().GetCounter("c"), 3);
  EXPECT_TRUE(Player().GetFlag("f"));
  // Only the currency part leaves an event; setting the counter and the flag adds none.
  EXPECT_EQ(Ledger->Events, Texts{"CurrencyTransaction task +hard:4"});
}

TEST_F(TransactionsTest, EveryShippedItemGrantsSomethingThatCanBeShown) {
  EXPECT_NO_THROW(
      engine::FromJson<ItemModelList>(TitleManager::Instance->GetFromTitleData("items"), {.Strict = true}));
  LoadPrerequisites();
  Player().SetCounter("CurrentProgressionLevel", 9);
  // With an empty catalogue the loop below would run no rounds and the test would pass without
  // checking a thing.
  ASSERT_FALSE(ItemsManager::Instance->Items.empty());
  for (const auto& item : ItemsManager::Instance->Items) {
    SCOPED_TRACE(item->ItemName);
    // If two items shared a name, the lookup would return the same one for both, and the other
    // would fail here.
    EXPECT_EQ(ItemsManager::Instance->GetItem(item->ItemName), item) << "defined twice";
    EXPECT_TRUE(item->SpriteKey.empty() || engine::Sprite::Exists(item->SpriteKey));
    // Analytics name a grant's event after its class: without one, it would be a bare "Earn_".
    EXPECT_FALSE(item->Class.empty());
    const TransactionResultModel result = Grant(item->ItemName);
    EXPECT_FALSE(result.Items.empty() && result.Currencies.empty());
    // A time warp is revealed as the starlight it makes.
    if (item->Data.Contains("TimeWarp")) continue;
    for (const auto& record : result.Items)
      EXPECT_TRUE(engine::Localization::Exists("ItemLootbox_" + record.Name));
  }
  EXPECT_EQ(Log.Count("was not found"), 0);
}

}  // namespace
}  // namespace moonmill
