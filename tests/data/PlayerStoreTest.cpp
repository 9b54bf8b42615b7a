/*
 * Exercises the player store through its public calls: currencies, counters, data, items,
 * modifiers, days played and shop boxes. Changes go in through the store or through granted
 * transactions, and come back through its getters, its events and the recorded analytics
 * properties. Tests that use items set the catalogue first, since whether a name stacks, queues or
 * is unknown depends on it.
 */
#include "core/helpers/TimeHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorModifiersModel.h"
#include "data/CatalogueFixture.h"
#include "data/player/PlayerItemModelExtension.h"
#include "shop/catalogue/ShopModel.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {
namespace {

using PlayerStoreTest = CatalogueFixture;

TEST_F(PlayerStoreTest, OnlyCurrenciesDataAndItemsStampTheSave) {
  UseItems();
  // Clears the stamp, makes the change and tells whether the stamp is now the server's time. A
  // change that does not stamp leaves it at 0.
  const auto stamps = [](const std::function<void()>& change) {
    Player().Player.LastSave = 0;
    change();
    return Player().Player.LastSave == TimeHelper::GetTimeInServer();
  };
  EXPECT_FALSE(stamps([] {
    Player().SetCounter("c", 1);
    Player().SetTimer("t", 1);
    Player().SetFlag("f", true);
    Player().AddTimeTravel(5);
  }));
  // Even a change by nothing stamps, as does consuming an id that is not owned further down.
  EXPECT_TRUE(stamps([] { Player().ChangeCurrency("hard", 0); }));
  EXPECT_TRUE(stamps([] { Player().SetPlayerData("k", {"v"}); }));
  EXPECT_TRUE(stamps([] { Player().RemovePlayerDataLocal("k"); }));
  EXPECT_TRUE(stamps([] { Player().AddItem({.Id = "1", .Name = "hat", .AmountRemaining = 1}); }));
  EXPECT_TRUE(stamps([] { Player().UpdateItemCustomData("1", {{"size", 7}}); }));
  EXPECT_TRUE(stamps([] { Player().ConsumeItems({{.Id = "none"}}); }));
  EXPECT_EQ(PlayerItemModelExtension::TryGetCustomData<int>(&Player().GetPlayerItems().at(0), "size"), 7);
}

TEST_F(PlayerStoreTest, SumsMayGoNegativeButNeverOverflow) {
  UseItems();
  std::vector<int> deltas;
  PlayerEvents::OnCurrencyBalanceChanged.Add(&Listener,
                                             [&](const std::string&, int delta) { deltas.push_back(delta); });
  Player().ChangeCurrency("upgrade", 20);
  Player().ChangeCurrency("upgrade", -30);
  // Listeners get the change and not the balance, while analytics gets the balance: 20 - 30 = -10.
  EXPECT_EQ(deltas, (std::vector{20, -30}));
  EXPECT_EQ(Ledger->Properties.At("upgrade"), "-10");

  // The first round reaches the limits and the second would pass them, so each sum has to stop at
  // the limit and not wrap round.
  for (int i = 0; i < 2; ++i) {
    Player().ChangeCurrency("hard", INT32_MAX);
    Player().SetCounter("c", INT32_MIN, "MainGame", true);
    Grant("card", INT32_MAX);
    Grant("hat", INT32_MAX);
  }
  EXPECT_EQ(Gems(), INT32_MAX);
  EXPECT_EQ(Player().GetCounter("c"), INT32_MIN);
  EXPECT_EQ(Player().GetItemBalance("card"), INT32_MAX);
  // A hat does not stack, so here it is the total over two full records that must stop.
  EXPECT_EQ(Player().GetItemBalance("hat"), INT32_MAX);
  EXPECT_EQ(Player().GetItemLifetimeAmount("card"), INT32_MAX);
}

TEST_F(PlayerStoreTest, AdditiveUpdatesParseOnlyWhenTheKeyIsThere) {
  // The key is not there yet, so the text is stored as it is and not parsed.
  Player().SetPlayerData("k", {"abc", true});
  EXPECT_EQ(Player().GetFromPlayerData("k"), "abc");
  // "abc" is no number and counts as 0, which gives 7. Adding 5'000'000'000 then needs more than
  // 32 bits.
  Player().SetPlayerData("k", {7, true});
  Player().SetPlayerData("k", {int64_t{5'000'000'000}, true});
  EXPECT_EQ(Player().GetFromPlayerData("k"), "5000000007");
}

TEST_F(PlayerStoreTest, AnEventHasItsOwnEntryButSharesTheGems) {
  const std::string mode = "LimitedTimeEvent";
  const auto events = Make<LimitedTimeEventsManager>();
  Player().SetCounter("c", 3, mode);
  // With no active event there is no entry to write to: the 3 is lost and the reader gets the
  // default it passed.
  EXPECT_EQ(Player().GetCounter("c", mode, -1), -1);

  events->ActiveEvent =
      std::make_shared<LimitedTimeEventModel>(LimitedTimeEventModel{.Number = 4, .Name = "Spring"});
  // Gems given to the event land in the main balance, where Gems finds them. The upgrade currency
  // stays with the event, so the main game still has 0.
  Player().ChangeCurrency("hard", 5, mode);
  Player().ChangeCurrency("upgrade", 6, mode);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(Player().GetCurrencyBalance("hard", mode), 5);
  EXPECT_EQ(Player().GetCurrencyBalance("upgrade", mode), 6);
  EXPECT_EQ(Player().GetCurrencyBalance("upgrade"), 0);
  // An event's entry is named by its number and name, here "4_Spring", and its number is kept
  // there as a counter.
  EXPECT_EQ(Player().GetCounterForSpecificEvent("EventNumber", "4_Spring"), 4);
}

TEST_F(PlayerStoreTest, ItemsStackOrQueueAndUnknownOnesAreOnlyAnnounced) {
  ExpectWarning("Item with name ghost was not found");
  UseItems();
  size_t announced = 0;
  PlayerManager::OnItemsAdded.Add(&Listener, [&](const PlayerItemList& items) { announced += items.size(); });
  const auto record = [](const char* id, const char* name) {
    return PlayerItemModel{.Id = id, .Name = name, .AmountRemaining = 2};
  };
  Player().AddItems({record("a", "card"), record("b", "hat"), record("c", "card"), record("d", "hat"),
                     record("e", "ghost")},
                    "MainGame", false);
  // The two cards join into 2 + 2 = 4, while each hat keeps a record of its own. The ghost is not
  // stored, yet it is among the five announced.
  EXPECT_EQ(Owned(), (Texts{"card:4", "hat:2", "hat:2"}));
  EXPECT_EQ(announced, 5u);

  // Records are matched by id alone. "a" takes 2 of the 4 cards without a name, "c" finds nothing
  // because its cards were merged into "a", and "b" uses up the first hat.
  Player().ConsumeItems({record("a", ""), record("c", "card"), record("b", "")});
  EXPECT_EQ(Owned(), (Texts{"card:2", "hat:2"}));
  Player().ConsumeItems(Player().GetPlayerItems());
  EXPECT_EQ(Owned(), Texts{});
}

TEST_F(PlayerStoreTest, OwnedModifiersCountOncePerUnitHoweverOftenTheyLoad) {
  UseItems(R"({"$type": "GameplayModifierItemModel", "ItemName": "charm", "IsStackable": true,
               "Modifiers": [{"$type": "AllGeneratorBonusMultiplier", "Multiplier": 2}]})");
  const auto tables = Make<GeneratorModifiersModel>();
  Make<GameplayModifiersManager>();
  Grant("charm", 3);
  for (int load = 0; load < 2; ++load) {
    Player().LoadPlayerItemsModifiers();
    // Three charms that each double give 2 * 2 * 2 = 8. If a second load added to the first, the
    // result would be 64.
    EXPECT_DOUBLE_EQ(tables->AllGeneratorBonusMultiplierByGroup.Result(), 8);
  }
}

TEST_F(PlayerStoreTest, AnActiveDayTakesAFullDayAndCountsOnceForAnyAbsence) {
  EXPECT_EQ(Player().GetTimer("FirstLogin"), Player().GetTimer("LastActiveDate"));
  // Moves the time on and starts the player again, as a new session would.
  const auto daysAfter = [](int seconds) {
    Player().AddTimeTravel(seconds);
    Player().InitializePlayerInfo();
    return Player().GetCounter("DaysActive");
  };
  // A minute short of a day changes nothing, and the next 60 seconds complete it. Five days away
  // then add one active day, not five.
  EXPECT_EQ(daysAfter(86'340), 1);
  EXPECT_EQ(daysAfter(60), 2);
  EXPECT_EQ(daysAfter(5 * 86'400), 3);
  // The boot and the three calls above make four sessions.
  EXPECT_EQ(Player().GetCounter("SessionsAmount"), 4);
  EXPECT_EQ(Ledger->Properties.At("LastActiveDate"), "01/21/2027");
}

TEST_F(PlayerStoreTest, OnlyTheFirstGrantOfADecorationIsNew) {
  UseItems();
  Grant("hat");
  Grant("bench");
  EXPECT_FALSE(Player().ItemHasNeverBeenSeen("hat"));
  // Only the decoration is marked as new. Once seen, it stays so when it is granted again.
  EXPECT_TRUE(Player().ItemHasNeverBeenSeen("bench"));
  Player().SetItemAsSeen("bench");
  Grant("bench");
  EXPECT_FALSE(Player().ItemHasNeverBeenSeen("bench"));
}

TEST_F(PlayerStoreTest, ADamagedLifetimeTableStartsAgain) {
  ExpectError("deserializing");
  // Valid JSON, but a list where a table is needed, so the reading logs an error and begins with
  // an empty table.
  Player().SetPlayerData("ItemsLifetimeAmount", {"[1]"});
  EXPECT_EQ(Player().GetItemLifetimeAmount("a"), 0);
  Player().SetItemLifetimeAmount("b", 3, false);
  Player().SetItemLifetimeAmount("b", 2, false);
  // Merely asking for "a" has stored its 0, and the two amounts for "b" were added: 3 + 2 = 5.
  EXPECT_EQ(Player().GetFromPlayerData("ItemsLifetimeAmount"), R"({"a":0,"b":5})");
}

TEST_F(PlayerStoreTest, ABoxIsEmptyOnlyWhenAllItsListedItemsAreOwned) {
  ExpectWarning("Error trying to deserialize object");
  UseItems();
  Grant("hat");
  // The hat is owned and the bench is not, so only a list with the bench has something left. An
  // empty list has nothing left, while a value that is no list counts like a box without one and
  // can always be pulled.
  const std::pair<const char*, bool> cases[] = {
      {R"(["hat", "bench"])", true}, {R"(["hat"])", false}, {"[]", false}, {"7", true}};
  for (const auto& [list, left] : cases) {
    ShopItemModel box;
    box.Data["CheckForItems"] = engine::ParseJson(list);
    EXPECT_EQ(Player().IsAnyItemLeftToPull(box), left) << list;
  }
  EXPECT_TRUE(Player().IsAnyItemLeftToPull(ShopItemModel()));
}

}  // namespace
}  // namespace moonmill
