/*
 * Reads custom data from item definitions and decides whether granting an item could give anything
 * now. That decision is recursive: an entry's item is looked up by name, a bundle or drop table
 * passes if at least one of its entries does, and another item passes when its prerequisites hold.
 * The recursion relies on ItemsManager having removed entries that form a cycle.
 */
#include "data/items/ItemExtensions.h"

#include "core/prerequisites/ItemsPrerequisitesManager.h"
#include "data/errors/ErrorReportManager.h"

namespace moonmill {
namespace {

// An empty list gives false, so a bundle or table without entries counts as giving nothing.
bool AnyCanDrop(const DropableList& entries) {
  return std::ranges::any_of(
      entries, [](const auto& entry) { return DropableItemModelExtension::IsCandidate(entry.get()); });
}

}  // namespace

std::string ItemsManagerExtension::DataText(const ItemsManager* itemsManager, const std::string& itemName,
                                            const std::string& request, bool showDebug) {
  const auto refuse = [showDebug](const std::string& warning) {
    if (showDebug) ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance, warning);
    return std::string();
  };
  if (!itemsManager) return refuse("Unable to get custom data from item. Null ItemsManager instance");
  if (itemName.empty())
    return refuse("Unable to get custom data from item. Null or empty item name parameter");
  const std::string unable = "Unable to get custom data from '" + itemName;
  if (request.empty()) return refuse(unable + "' item. Null or empty request parameter");
  // For an unknown name GetItem logs its own warning, even when showDebug is false.
  const auto item = itemsManager->GetItem(itemName);
  if (!item) return refuse(unable + "' item. Item not found");
  return item->Data.GetOr(request).ToText();
}

bool BaseItemModelExtension::IsValid(const std::shared_ptr<const BaseItemModel>& item) {
  return item && ItemsPrerequisitesManager::Instance->IsItemValid(item);
}

bool DropableItemModelExtension::CanDropSomething(const DropableItemModel* entry) {
  if (!entry) return false;
  const auto item = ItemsManager::Instance->GetItem(entry->ItemName);
  // A container is judged by its contents alone; its own prerequisites are not asked for here.
  if (const auto* bundle = dynamic_cast<const BundleItemModel*>(item.get())) {
    return BundleItemModelExtension::CanDropSomething(bundle);
  }
  if (const auto* table = dynamic_cast<const DroptableItemModel*>(item.get())) {
    return DroptableItemModelExtension::CanDropSomething(table);
  }
  // An unknown name leaves a null item, which IsValid turns into false.
  return BaseItemModelExtension::IsValid(item);
}

bool DropableItemModelExtension::IsCandidate(const DropableModel* entry) {
  const auto* itemEntry = dynamic_cast<const DropableItemModel*>(entry);
  return !itemEntry || CanDropSomething(itemEntry);
}

bool BundleItemModelExtension::CanDropSomething(const BundleItemModel* bundle) {
  return bundle && AnyCanDrop(bundle->Items);
}

bool DroptableItemModelExtension::CanDropSomething(const DroptableItemModel* table) {
  return table && AnyCanDrop(table->Items);
}

}  // namespace moonmill
