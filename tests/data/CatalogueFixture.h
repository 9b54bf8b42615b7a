/*
 * A recording analytics service, and a fixture that boots the game, makes that recorder the sole
 * analytics service and lets a test replace the item catalogue. A test sets its items first, then
 * grants them through real transactions against the player store, and reads the outcome back as
 * short texts from the store or the recorder. The manager and the fixture share one recorder, so
 * events sent by the game can be checked directly.
 */
#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "core/prerequisites/ItemsPrerequisitesManager.h"
#include "data/BootTest.h"
#include "data/items/ItemsManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/title/TitleManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/text/Strings.h"

namespace moonmill {

// Keeps the transaction events and the user properties.
class LedgerService : public IAnalyticsService {
 public:
  // Each as "Type origin -sink:amount +source:amount".
  std::vector<std::string> Events;
  engine::OrderedMap<std::string, std::string> Properties;

  // Sinks are written before sources. Type "Buy", origin "shop", a sink of 5 hard and a source of
  // 1 hat give "Buy shop -hard:5 +hat:1".
  void TrackTransactionEvent(const TransactionEventModel& data) override {
    std::string line = data.TransactionType + " " + data.Origin;
    for (const auto& sink : data.Sinks) line += engine::Format(" -{0}:{1}", sink.Key, sink.Amount);
    for (const auto& source : data.Sources) line += engine::Format(" +{0}:{1}", source.Key, source.Amount);
    Events.push_back(line);
  }
  // A later value replaces the earlier one, so a test sees the last value sent for each name.
  void TrackCustomProperty(const std::string& name, const std::string& value) override {
    Properties[name] = value;
  }

  // Answers at once, so that a caller waiting for the callback is not held up.
  void InitializeAnalytics(engine::Callback<> finished) override { finished(); }
  void SetUserId(const std::string&) override {}
  void TrackSessionStartEvent() override {}
  void TrackSessionEndEvent() override {}
  void TrackErrorEvent() override {}
  void TrackCustomEvent(const std::string&, const AnalyticsParameters*) override {}
  void TrackIapPurchase(const BaseItemModel&, const RealMoneyCost&, const std::string&) override {}
  void DispatchEvents() override {}
  void EventIgnored(const std::string&, const AnalyticsParameters*) override {}
};

// A booted game with a new player, and a catalogue of the test's choosing.
class CatalogueFixture : public BootTest {
 public:
  using Texts = std::vector<std::string>;

  CatalogueFixture() {
    Boot();
    // Must follow Boot, which brings the manager into being. Assigning the list, not adding to it,
    // drops the services that the boot set up.
    AnalyticsManager::Instance->AnalyticsServices = {Ledger};
  }

  // Beside these there are always a stackable "card", a plain "hat" and the decoration "bench".
  void UseItems(const std::string& more = "") {
    // The fixed part ends with a comma, so a JSON null closes the array when there is nothing to
    // add. The argument may hold several objects, separated by commas.
    TitleManager::Instance->SetValue("items",
                                     R"([{"ItemName": "card", "Class": "Pockle", "IsStackable": true},
        {"ItemName": "hat"}, {"ItemName": "bench", "Class": "Decoration"},)" +
                                         (more.empty() ? "null" : more) + "]");
    ItemsManager::Instance->UpdateItemList();
  }
  void LoadPrerequisites() { Make<ItemsPrerequisitesManager>()->StartLoading(); }

  static GlimmetPlayerManager& Player() { return *GlimmetPlayerManager::Instance; }
  static TransactionResultModel Grant(const std::string& name, int amount = 1) {
    return GlimmetItemTransaction(name, amount, true).ApplyTransaction("test", false);
  }
  // The owned records, as "name:amount".
  static Texts Owned() {
    // The store's order is kept, so comparisons check the order of the records as well as their
    // amounts.
    Texts owned;
    for (const auto& item : Player().GetPlayerItems())
      owned.push_back(engine::Format("{0}:{1}", item.Name, item.AmountRemaining));
    return owned;
  }

  // Made before the constructor's body runs, which hands it to the manager.
  std::shared_ptr<LedgerService> Ledger = std::make_shared<LedgerService>();
};

}  // namespace moonmill
