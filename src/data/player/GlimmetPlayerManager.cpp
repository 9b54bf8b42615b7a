/*
 * Keeps the game's own records in the player store, as flags named after items and as JSON texts
 * under fixed data keys. The JSON getters parse the stored text on each call and the setters write
 * the whole value back, so a change means reading, altering and storing again. A grant passes
 * through `AddItems`, which sets the never-seen flags before the base class stores the records.
 */
#include "data/player/GlimmetPlayerManager.h"

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/items/ItemsManager.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {
namespace {

constexpr const char* LifetimeKey = "ItemsLifetimeAmount";
constexpr const char* AnimationsSeenKey = "PocklesAnimationsSeen";
constexpr const char* MilestonesKey = "MilestonesClaimed";

std::string NeverSeenFlag(const std::string& itemName) { return "ItemNeverSeen_" + itemName; }

}  // namespace

void GlimmetPlayerManager::OnCreate() {
  PlayerManager::OnCreate();
  // This `Instance` hides the one of the base class, so it has to be set separately.
  Instance = this;
}

void GlimmetPlayerManager::AddItems(const PlayerItemList& items, const std::string& gameMode,
                                    bool persistInFile) {
  for (const PlayerItemModel& item : items) {
    const auto definition = ItemsManager::Instance->GetItem(item.Name);
    if (!definition || definition->Class != ItemClasses::Decoration) continue;
    // Has to run before the base class stores the records: afterwards the item would be owned, and
    // a first grant could not be told from a later one.
    if (GetPlayerItemsByName(item.Name, gameMode).empty()) SetFlag(NeverSeenFlag(item.Name), true, gameMode);
  }
  PlayerManager::AddItems(items, gameMode, persistInFile);
}

bool GlimmetPlayerManager::ItemHasNeverBeenSeen(const std::string& itemName) {
  return GetFlag(NeverSeenFlag(itemName));
}

void GlimmetPlayerManager::SetItemAsSeen(const std::string& itemName) {
  SetFlag(NeverSeenFlag(itemName), false);
}

void GlimmetPlayerManager::SetItemAsNeverSeen(const std::string& itemName) {
  SetFlag(NeverSeenFlag(itemName), true);
}

void GlimmetPlayerManager::RemoveItemNeverSeen(const std::string& itemName) {
  DeleteFlag(NeverSeenFlag(itemName));
}

std::optional<GlimmetPlayerManager::LifetimeTable> GlimmetPlayerManager::GetItemsLifetimeAmountTable() {
  // An absent key reads as empty text, so an empty table is stored first and then parsed like any
  // other.
  if (GetFromPlayerData(LifetimeKey).empty())
    SetPlayerData(LifetimeKey, JsonHelper::SerializeObject(LifetimeTable()));
  return JsonHelper::DesarializeObject<LifetimeTable>(GetFromPlayerData(LifetimeKey));
}

int32_t GlimmetPlayerManager::GetItemLifetimeAmount(const std::string& itemName) {
  if (const auto table = GetItemsLifetimeAmountTable()) return table->GetOr(itemName);
  // With no readable table, this starts from an empty one and stores it with an amount of 0 for
  // the item, replacing the text that could not be read.
  SetItemLifetimeAmount(itemName, 0, true);
  return 0;
}

void GlimmetPlayerManager::SetItemLifetimeAmount(const std::string& itemName, int32_t amount,
                                                 bool overrideAmount) {
  if (itemName.empty()) return;
  LifetimeTable table = GetItemsLifetimeAmountTable().value_or(LifetimeTable());
  // With 7 stored and an `amount` of 3, overriding gives 3 and adding gives 10. The sum is
  // clamped, so it cannot wrap round to a negative count.
  table[itemName] = overrideAmount ? amount : engine::AddClamped(table.GetOr(itemName), amount);
  SetPlayerData(LifetimeKey, JsonHelper::SerializeObject(table));
}

std::optional<std::vector<std::string>> GlimmetPlayerManager::GetUnlockPockleAnimationData() {
  return JsonHelper::DesarializeObject<std::vector<std::string>>(GetFromPlayerData(AnimationsSeenKey));
}

void GlimmetPlayerManager::SetUnlockPockleAnimationData(
    const std::optional<std::vector<std::string>>& pockles) {
  // Passing nothing leaves the stored list as it is; passing an empty list overwrites it.
  if (pockles) SetPlayerData(AnimationsSeenKey, JsonHelper::SerializeObject(*pockles));
}

std::optional<std::vector<int32_t>> GlimmetPlayerManager::GetMilestonesClaimedData() {
  return JsonHelper::DesarializeObject<std::vector<int32_t>>(GetFromPlayerData(MilestonesKey));
}

void GlimmetPlayerManager::SetMilestonesClaimedData(const std::optional<std::vector<int32_t>>& milestones) {
  if (milestones) SetPlayerData(MilestonesKey, JsonHelper::SerializeObject(*milestones));
}

bool GlimmetPlayerManager::IsPlayerFreeOfAds() { return GetCounter("Purchased_no_ads") > 0; }

bool GlimmetPlayerManager::IsAnyItemLeftToPull(const std::string& itemName) {
  for (const auto& shopItem : ShopManager::Instance->GetAllShopItemModels()) {
    // The first shop item with this name decides. A name that the shop does not list counts as
    // still left to pull.
    if (shopItem.ItemName == itemName) return IsAnyItemLeftToPull(shopItem);
  }
  return true;
}

bool GlimmetPlayerManager::IsAnyItemLeftToPull(const ShopItemModel& shopItemModel) {
  const engine::Value* entry = shopItemModel.Data.Find("CheckForItems");
  if (!entry) return true;
  try {
    const auto names = engine::FromJson<std::vector<std::string>>(entry->ToText());
    // With two names listed, owning one gives true and owning both gives false. An empty list
    // gives false too, since no name in it is missing.
    return std::ranges::any_of(names,
                               [this](const auto& name) { return GetPlayerItemsByName(name).empty(); });
  } catch (const engine::ReadError&) {
    LogHelper::LogWarning("Error trying to deserialize object");
    // A list that cannot be read is treated like an absent one, so it does not hold the item back.
    return true;
  }
}

}  // namespace moonmill
