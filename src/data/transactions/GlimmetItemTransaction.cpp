/*
 * Adapts the item grant at three points that the base class calls while it applies an item:
 * granting a plain item, drawing from a table and building the reward for a nested entry.
 */
#include "data/transactions/GlimmetItemTransaction.h"

#include "core/helpers/LogHelper.h"
#include "data/items/ItemExtensions.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/transactions/NoDuplicatedItemTransaction.h"

namespace moonmill {

TransactionResultModel GlimmetItemTransaction::ApplyBaseItem(const BaseItemModel& baseItem, int32_t amount) {
  TransactionResultModel result = ItemTransaction::ApplyBaseItem(baseItem, amount);
  GlimmetPlayerManager::Instance->SetItemLifetimeAmount(baseItem.ItemName, amount, false);
  return result;
}

// Filters a copy, since the list belongs to the item's definition. The weights of the remaining
// entries share the whole roll, so with weights 1 and 3, losing the second makes the first
// certain. If none remain, the base draws null and nothing is granted.
std::shared_ptr<DropableModel> GlimmetItemTransaction::PullFromDroptable(const DropableList& items) {
  DropableList candidates = items;
  std::erase_if(candidates,
                [](const auto& entry) { return !DropableItemModelExtension::IsCandidate(entry.get()); });
  return ItemTransaction::PullFromDroptable(candidates);
}

std::unique_ptr<ItemTransaction> GlimmetItemTransaction::RewardFor(const DropableItemModel& entry) const {
  const auto item = ItemsManager::Instance->GetItem(entry.ItemName);
  if (!item) {
    LogHelper::LogError("Transaction Error! Item '" + entry.ItemName + "' not found");
    return nullptr;
  }
  // The lootbox needs the subclass whose draw leaves out owned items; this class would draw from
  // all candidates.
  if (item->Class == ItemClasses::NoDuplicatedLootbox)
    return std::make_unique<NoDuplicatedItemTransaction>(item, 1, true);
  return std::make_unique<GlimmetItemTransaction>(item, entry.Amount, true);
}

}  // namespace moonmill
