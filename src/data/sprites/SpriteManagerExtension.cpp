/*
 * Builds icon names from prefixes and the names of items and currencies, choosing by the object's
 * actual type. Milestone rewards use fixed names instead. The generator helper goes a step further
 * and asks the sprite manager for the picture.
 */
#include "data/sprites/SpriteManagerExtension.h"

#include "core/helpers/LogHelper.h"
#include "data/player/CurrencyKeys.h"
#include "data/transactions/CurrencyTransaction.h"
#include "data/transactions/ItemTransaction.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

// "boots" gives "item_icon_boots".
std::string ItemIconName(const std::string& itemName) { return engine::Format("item_icon_{0}", itemName); }

}  // namespace

std::string SpriteManagerExtension::GetCurrencyIconName(const std::string& currencyName) {
  return "currency_icon_" + currencyName;
}

std::string SpriteManagerExtension::GetPlayerItemIconName(const PlayerItemModel& item) {
  return ItemIconName(item.Name);
}

std::string SpriteManagerExtension::GetDropableIconName(const DropableModel* entry) {
  // A cast from null gives null, so a null entry fails both casts and ends as the empty text, like
  // an unknown kind.
  if (const auto* item = dynamic_cast<const DropableItemModel*>(entry)) return ItemIconName(item->ItemName);
  const auto* currency = dynamic_cast<const DropableCurrencyModel*>(entry);
  return currency ? GetCurrencyIconName(currency->CurrencyKey) : "";
}

std::string SpriteManagerExtension::GetRewardIconName(const ITransaction* transaction, bool isSmall) {
  if (const auto* item = dynamic_cast<const ItemTransaction*>(transaction))
    return ItemIconName(item->ItemName);
  const auto* currency = dynamic_cast<const CurrencyTransaction*>(transaction);
  // Only currencies have a small form: "gold" gives "currency_icon_gold" or
  // "currency_icon_gold_small". For an item `isSmall` is ignored.
  return currency ? GetCurrencyIconName(currency->CurrencyKey) + (isSmall ? "_small" : "") : "";
}

// The icon depends on the kind of reward, not on the item's name or the amount. Currencies other
// than the two tested give the empty text.
std::string SpriteManagerExtension::GetMilestoneRewardIcon(const ITransaction* transaction) {
  if (dynamic_cast<const ItemTransaction*>(transaction)) return "milestone_pocklebox_reward_icon";
  const auto* currency = dynamic_cast<const CurrencyTransaction*>(transaction);
  if (currency && currency->CurrencyKey == CurrencyKeys::Hard) return "milestone_hard_reward_icon";
  if (currency && currency->CurrencyKey == CurrencyKeys::Upgrade) return "milestone_upgrade_reward_icon";
  return "";
}

// After either warning the callback is not called, so the caller must not wait for it.
void SpriteManagerExtension::GetUiGeneratorSprite(SpriteManager* manager, const std::string& generatorName,
                                                  const SpriteCallback& callback) {
  if (!manager) {
    LogHelper::LogWarning("Unable to get generator ui sprite. Null SpriteManager instance reference");
  } else if (generatorName.empty()) {
    LogHelper::LogWarning("Unable to get generator ui sprite. Null or empty generator name parameter");
  } else {
    // "Mill" is looked up in the catalogue as "UI_Mill", without an event variant.
    manager->GetMappedSprite("UI_" + generatorName, callback);
  }
}

}  // namespace moonmill
