/*
 * Builds a table from item names to conditions and answers from it whether an item is valid.
 * Loading goes through the catalogue once and joins each item's configured conditions with a
 * possible card limit. The conditions themselves are evaluated at each query, so the answer
 * follows the player's state without another load.
 */
#include "core/prerequisites/ItemsPrerequisitesManager.h"

#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/items/ItemExtensions.h"
#include "data/items/ItemsManager.h"
#include "data/player/ItemLifetimeAmount.h"
#include "workers/PocklesManager.h"

namespace moonmill {
namespace {

// A Pockle's card is granted only while fewer than its limit have ever been received.
void AddCardsLimit(const BaseItemModel& item, PrerequisiteList& prerequisites) {
  // The limit is read only during loading, so the roster has to exist by then for a card to get
  // one.
  if (item.Class != ItemClasses::Pockle || !PocklesManager::Instance) return;
  const auto limit = PocklesManager::Instance->TryGetPockleCardsLimit(item.ItemName);
  if (!limit) return;
  const auto belowLimit = std::make_shared<ItemLifetimeAmount>();
  belowLimit->ItemName = item.ItemName;
  belowLimit->Amount = *limit;
  // With a limit of 50, a lifetime amount of 49 passes and 50 fails.
  belowLimit->Comparison = ComparisonConstants::LT;
  prerequisites.push_back(belowLimit);
}

}  // namespace

void ItemsPrerequisitesManager::StartLoading() {
  _prerequisitesByItem.clear();
  for (const auto& item : ItemsManager::Instance->GetAllItems()) {
    const auto configured = ItemsManagerExtension::TryGetDataFromItem<PrerequisiteList>(
        ItemsManager::Instance, item->ItemName, DataKey_Prerequisites);
    PrerequisiteList prerequisites = configured.value_or(PrerequisiteList());
    AddCardsLimit(*item, prerequisites);
    if (!prerequisites.empty()) _prerequisitesByItem[item->ItemName] = std::move(prerequisites);
  }
  FinishedLoading(true);
}

bool ItemsPrerequisitesManager::IsItemValid(const std::shared_ptr<const BaseItemModel>& itemModel) const {
  if (!itemModel) return false;
  const auto found = _prerequisitesByItem.find(itemModel->ItemName);
  // An item without an entry has no conditions and is valid.
  return found == _prerequisitesByItem.end() || PrerequisiteHelper::CheckPrerequisites(found->second);
}

}  // namespace moonmill
