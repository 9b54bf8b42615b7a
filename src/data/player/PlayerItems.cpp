// The owned items of `PlayerManager`.

#include "data/player/PlayerManager.h"

#include "core/modifiers/GameplayModifiersManager.h"
#include "data/items/ItemsManager.h"

namespace moonmill {

// Gives a reference into the mode's entry, so changes by the caller reach the store. Where there
// is no entry it lends a shared list, emptied each time so that nothing an earlier caller put
// there shows up.
PlayerItemList& PlayerManager::GetPlayerItems(const std::string& gameMode) {
  if (PlayerInfoModel* entry = GetPlayerInfoModel(gameMode)) return entry->Items;
  _noItems.clear();
  return _noItems;
}

// The member pointer picks which text field is compared. The result holds copies, so changing them
// does not alter the owned records.
PlayerItemList PlayerManager::GetPlayerItemsBy(std::string PlayerItemModel::* field, const std::string& value,
                                               const std::string& gameMode) {
  PlayerItemList found;
  for (const PlayerItemModel& item : GetPlayerItems(gameMode)) {
    if (item.*field == value) found.push_back(item);
  }
  return found;
}

PlayerItemList PlayerManager::GetPlayerItemsByName(const std::string& itemName, const std::string& gameMode) {
  return GetPlayerItemsBy(&PlayerItemModel::Name, itemName, gameMode);
}

PlayerItemList PlayerManager::GetPlayerItemsByType(const std::string& type, const std::string& gameMode) {
  return GetPlayerItemsBy(&PlayerItemModel::Type, type, gameMode);
}

PlayerItemList PlayerManager::GetPlayerItemsByClass(const std::string& className,
                                                    const std::string& gameMode) {
  return GetPlayerItemsBy(&PlayerItemModel::Class, className, gameMode);
}

std::optional<PlayerItemModel> PlayerManager::GetPlayerItemById(const std::string& itemId,
                                                                const std::string& gameMode) {
  const PlayerItemList found = GetPlayerItemsBy(&PlayerItemModel::Id, itemId, gameMode);
  return found.empty() ? std::nullopt : std::optional(found.front());
}

// An item that does not stack can have several records, so the amounts are summed: records of 3
// and 4 give 7.
int32_t PlayerManager::GetItemBalance(const std::string& itemName, const std::string& gameMode) {
  int32_t balance = 0;
  for (const PlayerItemModel& item : GetPlayerItems(gameMode)) {
    if (item.Name == itemName) balance = engine::AddClamped(balance, item.AmountRemaining);
  }
  return balance;
}

bool PlayerManager::HasItem(const std::string& itemName, const std::string& gameMode) {
  return GetItemBalance(itemName, gameMode) > 0;
}

void PlayerManager::AddItem(const PlayerItemModel& item, const std::string& gameMode) {
  PlayerItemModel record = item;
  record.Data.clear();
  // Goes through the virtual `AddItems`, so what a derived class does on a grant also happens for
  // a single item.
  AddItems({record}, gameMode, false);
}

void PlayerManager::AddItems(const PlayerItemList& items, const std::string& gameMode, bool persistInFile) {
  PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  if (!entry) return;

  // The argument may be the owned list itself.
  const PlayerItemList added = items;
  for (const PlayerItemModel& item : added) {
    const auto definition = ItemsManager::Instance->GetItem(item.Name);
    // An item without a definition is not stored, yet it stays in the list that `OnItemsAdded`
    // passes on.
    if (!definition) continue;
    // Searched again for each item, because `push_back` may invalidate earlier iterators and
    // because a repeated name must find the stack added just before. A stack of 5 granted 3 more
    // becomes 8 and keeps its own `Id` and `Data`.
    const auto stack = std::ranges::find(entry->Items, item.Name, &PlayerItemModel::Name);
    if (definition->IsStackable && stack != entry->Items.end()) {
      stack->AmountRemaining = engine::AddClamped(stack->AmountRemaining, item.AmountRemaining);
    } else {
      entry->Items.push_back(item);
    }
  }
  // Stamped before the file is written, so that the written copy carries the new time.
  Stamp();
  if (persistInFile) PersistInFile();
  OnItemsAdded.Raise(added);
}

// The list is taken by value because a caller may pass the owned list itself, and erasing from
// that while walking it would break the loop.
void PlayerManager::ConsumeItems(PlayerItemList itemsToConsume, const std::string& gameMode,
                                 bool persistInFile) {
  PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  if (!entry) return;

  for (const PlayerItemModel& item : itemsToConsume) {
    const auto owned = std::ranges::find(entry->Items, item.Id, &PlayerItemModel::Id);
    if (owned == entry->Items.end()) continue;
    // Subtracted as doubles, so the difference cannot overflow before it is converted back.
    // Consuming 2 of 5 leaves 3; consuming all 5 leaves 0, and the record is erased.
    owned->AmountRemaining =
        engine::ToInt32(static_cast<double>(owned->AmountRemaining) - item.AmountRemaining);
    if (owned->AmountRemaining == 0) entry->Items.erase(owned);
  }
  Stamp();
  if (persistInFile) PersistInFile();
  // Raised even when no id matched a record.
  OnItemsRemoved.Raise();
}

void PlayerManager::UpdateItemCustomData(const std::string& itemId, const CustomData& data,
                                         const std::string& gameMode, bool persistInFile) {
  PlayerItemList& items = GetPlayerItems(gameMode);
  // Without an entry for the mode this searches the empty shared list, so the method returns
  // before stamping. Otherwise the new data replaces the old as a whole and is not merged into it.
  const auto owned = std::ranges::find(items, itemId, &PlayerItemModel::Id);
  if (owned == items.end()) return;
  owned->Data = data;
  Stamp();
  if (persistInFile) PersistInFile();
}

std::vector<std::shared_ptr<GameplayModifierItemModel>> PlayerManager::GetModifiersItemsFromPlayerItems(
    const PlayerItemList& playerItems) {
  std::vector<std::shared_ptr<GameplayModifierItemModel>> units;
  for (const PlayerItemModel& item : playerItems) {
    const auto definition =
        std::dynamic_pointer_cast<GameplayModifierItemModel>(ItemsManager::Instance->GetItem(item.Name));
    // The definition is repeated once per unit, so an amount of 3 makes its modifiers apply three
    // times. The check for a positive amount matters because `insert` takes an unsigned count, and
    // a negative one would become huge.
    if (definition && item.AmountRemaining > 0) units.insert(units.end(), item.AmountRemaining, definition);
  }
  return units;
}

void PlayerManager::LoadPlayerItemsModifiers() {
  const auto units =
      GetModifiersItemsFromPlayerItems(GetPlayerItemsByType(GameplayModifierItemModel::DefaultType));
  if (units.empty()) return;

  // Removing undoes a modifier whether or not it was applied, so only the applied ones may go.
  GameplayModifierList applied;
  // Gathered into a list of its own, so that the removal does not happen while `AppliedModifiers`
  // is being walked.
  for (const auto& modifier : GameplayModifiersManager::Instance->AppliedModifiers) {
    const auto holdsIt = [&](const auto& unit) { return std::ranges::count(unit->Modifiers, modifier) > 0; };
    if (std::ranges::any_of(units, holdsIt)) applied.push_back(modifier);
  }
  if (!applied.empty()) GameplayModifiersManager::Instance->RemoveGameplayModifiers(applied);
  // Applied only after the removal above, so that running this again on a change of mode does not
  // pile the same units' modifiers on top of themselves.
  for (const auto& unit : units) GameplayModifiersManager::Instance->ApplyGameplayModifiers(unit->Modifiers);
}

}  // namespace moonmill
