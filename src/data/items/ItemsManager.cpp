/*
 * Loads the item catalogue from configuration, cleans it and answers lookups by name and class.
 * Both loading and a change of game mode go through UpdateItemList, which replaces the whole list,
 * so a pointer obtained earlier still refers to the old definition. Cleaning comes before
 * OnItemListUpdated is raised, so listeners receive the list with null items and cyclic entries
 * already gone. Name lookups go through the list in order, and the first match wins.
 */
#include "data/items/ItemsManager.h"

#include <unordered_map>

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "core/helpers/LogHelper.h"
#include "data/sprites/SpriteManager.h"
#include "engine/text/Strings.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {
namespace {

DropableList* EntriesOf(BaseItemModel& item) {
  if (auto* bundle = dynamic_cast<BundleItemModel*>(&item)) return &bundle->Items;
  if (auto* table = dynamic_cast<DroptableItemModel*>(&item)) return &table->Items;
  return nullptr;
}

// Drops the entries that no grant could follow: null ones, and those that lead back to an item being walked.
// `finished` holds every item met, and whether its walk is over.
void DropUnsoundEntries(BaseItemModel& item, const ItemModelList& catalogue,
                        std::unordered_map<const BaseItemModel*, bool>& finished) {
  // False marks a walk that has begun. Returning for an item already met ends the recursion on a
  // cycle, and keeps it from altering a list that an outer erase_if is still working on.
  if (!finished.try_emplace(&item, false).second) return;
  if (DropableList* entries = EntriesOf(item)) {
    std::erase_if(*entries, [&](const std::shared_ptr<DropableModel>& entry) {
      const auto* itemEntry = dynamic_cast<const DropableItemModel*>(entry.get());
      // Currency entries and null ones both fail the cast; the result is true, and so erases, only
      // for null.
      if (!itemEntry) return !entry;
      const auto inner = std::ranges::find(catalogue, itemEntry->ItemName, &BaseItemModel::ItemName);
      // A name outside the catalogue cannot lead back here, so its entry stays.
      if (inner == catalogue.end()) return false;
      DropUnsoundEntries(**inner, catalogue, finished);
      // A flag still false after the call means that the inner item is on the current path. If A
      // holds B and B holds A, the walk from A drops B's entry for A, then finds B finished and
      // keeps A's entry for B.
      if (finished.at(inner->get())) return false;
      engine::LogError(
          engine::Format("Item '{0}' contains itself through '{1}'", itemEntry->ItemName, item.ItemName));
      return true;
    });
  }
  finished[&item] = true;
}

}  // namespace

void ItemsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  GameModeManager::OnGameModeChanged.Add(this, &ItemsManager::UpdateItemList);
}

void ItemsManager::OnDisable() {
  GameModeManager::OnGameModeChanged.Remove(this, &ItemsManager::UpdateItemList);
}

void ItemsManager::StartLoading() {
  LogHelper::Log("Initializing Items...");
  UpdateItemList();
  LogHelper::Log("Items Finished Loading");
  FinishedLoading(true);
}

void ItemsManager::UpdateItemList() {
  const auto events = LimitedTimeEventsManager::Instance;
  const std::string key = events ? events->GetConfigurationMapping("items", true) : "items";
  // If the configuration yields nothing, the catalogue becomes empty and does not keep its former
  // items.
  Items = ConfigHelper::LoadConfig<ItemModelList>(key).value_or(ItemModelList());
  // Null items must go first, since the walk below and the name lookups dereference each pointer.
  std::erase(Items, nullptr);
  std::unordered_map<const BaseItemModel*, bool> finished;
  for (const auto& item : Items) DropUnsoundEntries(*item, Items, finished);
  OnItemListUpdated.Raise(Items);
}

std::shared_ptr<BaseItemModel> ItemsManager::GetItem(const std::string& itemName) const {
  const auto found = std::ranges::find(Items, itemName, &BaseItemModel::ItemName);
  if (found != Items.end()) return *found;
  LogHelper::LogWarning(engine::Format("Item with name {0} was not found", itemName));
  return nullptr;
}

ItemModelList ItemsManager::GetAllItemsOfClass(const std::string& className) const {
  ItemModelList found;
  for (const auto& item : Items) {
    if (item->Class == className) found.push_back(item);
  }
  return found;
}

std::string ItemsManager::GetItemSpriteKey(const std::string& itemName) const {
  const auto item = GetItem(itemName);
  return item ? item->SpriteKey : "";
}

void ItemsManager::GetItemSprite(const std::string& itemName,
                                 const engine::Callback<engine::Sprite>& callback, bool changeInEvent) const {
  SpriteManager::Instance->GetSprite(GetItemSpriteKey(itemName), callback, changeInEvent);
}

}  // namespace moonmill
