/*
 * Grants an item by looking it up, charging its cost unless it is a reward, and then acting by its
 * type. Plain items go straight to the player, while bundles and drop tables grant their entries
 * one by one, each through a transaction of its own, so they can nest. The partial results are
 * merged into one, from which a single event is built for the whole grant. Subclasses change the
 * draw, the plain grant or the nested reward without touching this flow.
 */
#include "data/transactions/ItemTransaction.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/Guid.h"
#include "data/items/ItemsManager.h"
#include "data/player/PlayerManager.h"
#include "data/transactions/CurrencyTransaction.h"
#include "engine/math/Random.h"

namespace moonmill {

ItemTransaction::ItemTransaction(std::string itemName, int32_t amount, bool isReward)
    : ItemName(std::move(itemName)), Amount(amount) {
  IsReward = isReward;
}

// The name is read in the delegated constructor, before the body moves the pointer away. A null
// model leaves the name empty.
ItemTransaction::ItemTransaction(std::shared_ptr<BaseItemModel> itemModel, int32_t amount, bool isReward)
    : ItemTransaction(itemModel ? itemModel->ItemName : "", amount, isReward) {
  _itemModel = std::move(itemModel);
}

void ItemTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("ItemName", ItemName);
  archive("Amount", Amount);
}

std::shared_ptr<BaseItemModel> ItemTransaction::ItemModel() const {
  // A failed lookup leaves the field null, so the next call tries again.
  if (!_itemModel) _itemModel = ItemsManager::Instance->GetItem(ItemName);
  return _itemModel;
}

TransactionResultModel ItemTransaction::ApplyTransaction(const std::string& origin,
                                                         bool sendTransactionEvent) {
  // Looked up anew, since the catalogue may have been replaced since the last grant.
  const auto item = _itemModel = ItemsManager::Instance->GetItem(ItemName);
  if (!item) return {.Error = "Item doesn't exist."};
  if (item->Cost && !IsReward) {
    // Checked before anything changes, so a player who cannot pay loses nothing and receives
    // nothing.
    if (!item->Cost->HasEnough()) return {.Error = TransactionResultModel::NotEnough};
    item->Cost->DeductCost(origin, false);
  }
  TransactionResultModel result = ApplyByType(*item, origin);
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  return result;
}

// Must run after the grant, because the result supplies what a bundle or table really gave.
void ItemTransaction::SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) {
  const auto item = ItemModel();
  if (!item) return;
  TransactionEventModel event{.TransactionType = "ItemTransaction", .Origin = origin, .ItemName = ItemName};
  // The same condition as for the charge, so the event shows a cost only when one was due.
  if (item->Cost && !IsReward) item->Cost->PopulateTransactionEvent(event);
  event.Sources.push_back({ItemName, static_cast<double>(Amount), item->Class});
  for (const auto& [key, amount] : result.Currencies) CurrencyTransaction::AddToEvent(event, key, amount);
  for (const PlayerItemModel& record : result.Items) {
    // A plain item's own record has the name already listed above. For a grant of 5 this keeps the
    // event from showing the item twice, once from `Amount` and once from the record.
    if (std::ranges::count(event.Sources, record.Name, &TransactionEventParamenterModel::Key) > 0) continue;
    event.Sources.push_back({record.Name, static_cast<double>(record.AmountRemaining), record.Class});
  }
  AnalyticsManager::Instance->TrackTransactionEvent(event);
}

// Nested grants are told not to send events, since the outer event already covers their merged
// results.
TransactionResultModel ItemTransaction::ApplyByType(const BaseItemModel& item, const std::string& origin) {
  if (const auto* bundle = dynamic_cast<const BundleItemModel*>(&item))
    return ApplyBundleItem(*bundle, Amount, origin, false);
  if (const auto* table = dynamic_cast<const DroptableItemModel*>(&item))
    return ApplyDroptableItem(*table, Amount, origin, false);
  return ApplyBaseItem(item, Amount);
}

TransactionResultModel ItemTransaction::ApplyDroptableItem(const DroptableItemModel& droptableItem,
                                                           int32_t amount, const std::string& origin,
                                                           bool sendTransactionEvent) {
  TransactionResultModel result;
  for (int32_t i = 0; i < amount; ++i) {
    // Each round draws afresh, after the previous grant has been applied, so an override may take
    // earlier rounds into account. An amount of 3 means three separate draws, which can repeat an
    // entry.
    const auto drawn = PullFromDroptable(droptableItem.Items);
    result.Union(ApplyEntry(drawn.get(), origin, sendTransactionEvent));
  }
  return result;
}

TransactionResultModel ItemTransaction::ApplyBundleItem(const BundleItemModel& bundleItem, int32_t amount,
                                                        const std::string& origin,
                                                        bool sendTransactionEvent) {
  TransactionResultModel result;
  for (int32_t i = 0; i < amount; ++i) {
    // Every entry is granted in full in each round: an amount of 2 with an entry of 10 gives 20.
    // An amount of zero or less gives nothing.
    for (const auto& entry : bundleItem.Items)
      result.Union(ApplyEntry(entry.get(), origin, sendTransactionEvent));
  }
  return result;
}

// One record with a fresh id carries the whole amount, and the same record goes to the player and
// into the result.
TransactionResultModel ItemTransaction::ApplyBaseItem(const BaseItemModel& baseItem, int32_t amount) {
  const PlayerItemModel record{.Id = NewGuid(),
                               .Name = baseItem.ItemName,
                               .Type = baseItem.Type,
                               .Class = baseItem.Class,
                               .AmountRemaining = amount};
  PlayerManager::Instance->AddItem(record);
  return {.Items = {record}};
}

// Both casts give null for a null entry, so an empty draw ends as an empty result.
TransactionResultModel ItemTransaction::ApplyEntry(const DropableModel* entry, const std::string& origin,
                                                   bool sendTransactionEvent) const {
  if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(entry)) {
    return CurrencyTransaction(currency->CurrencyKey, currency->Amount, true)
        .ApplyTransaction(origin, sendTransactionEvent);
  }
  const auto* item = dynamic_cast<const DropableItemModel*>(entry);
  const auto reward = item ? RewardFor(*item) : nullptr;
  return reward ? reward->ApplyTransaction(origin, sendTransactionEvent) : TransactionResultModel();
}

// Marked as a reward, so an item inside a bundle or table is not charged for. An override decides
// which class handles nested items.
std::unique_ptr<ItemTransaction> ItemTransaction::RewardFor(const DropableItemModel& entry) const {
  return std::make_unique<ItemTransaction>(entry.ItemName, entry.Amount, true);
}

std::shared_ptr<DropableModel> ItemTransaction::PullFromDroptable(const DropableList& items) {
  return EntryAt(items, engine::Chance().Range(0.0f, 1.0f));
}

// Each entry owns a stretch of the range from 0 to 1 in proportion to its weight. With weights 1
// and 3 the running shares are 0.25 and 1, so a roll of 0.25 takes the first and 0.5 the second.
// Kept apart from the random roll, so the same roll on the same list gives the same entry.
std::shared_ptr<DropableModel> ItemTransaction::EntryAt(const DropableList& items, float roll) {
  if (items.empty()) return nullptr;
  float sum = 0;
  for (const auto& entry : items) sum += entry->Weight;
  // Avoids dividing by zero when no entry has a weight.
  if (sum == 0) return items.front();

  float reached = 0;
  for (const auto& entry : items) {
    reached += entry->Weight / sum;
    if (roll <= reached) return entry;
  }
  // Rounding left the shares short of the roll.
  return items.front();
}

}  // namespace moonmill
