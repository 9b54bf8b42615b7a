/*
 * Sells the card's item under a pack name picked from a stored count of purchases, and updates
 * that count when a purchase succeeds.
 */
#include "shop/cards/GlimmetShopGridItemPockleSpecial.h"

#include "data/player/PlayerManager.h"

namespace moonmill {

namespace {

constexpr const char* PocklePacksBought = "special_pack_1_purchased_amount";

// With 0 bought the first scripted pack is next; 1 to 3 give the ordinary pack, 4 and 5 the other
// two scripted ones, and 6 or more the ordinary pack again.
const char* NextPocklePack(int32_t bought) {
  if (bought <= 0) return "shop_lootbox_scripted1";
  if (bought == 4) return "shop_lootbox_scripted2";
  if (bought == 5) return "shop_lootbox_scripted3";
  return "special_pack_1";
}

}  // namespace

void GlimmetShopGridItemPockleSpecial::DoPurchase() {
  ShopItemModel pack = _shopItemModel;
  // Changes only a local copy, so the card keeps its own item and the Id stays the same for the
  // origin.
  pack.ItemName = NextPocklePack(PlayerManager::Instance->GetCounter(PocklePacksBought));
  BuyWithoutSpinner(pack, pack.Id);
}

void GlimmetShopGridItemPockleSpecial::HandleTransactionResult(const TransactionResultModel& result) {
  PlayerManager::Instance->SetCounter(PocklePacksBought, 1, GameModeManager::CurrentGameMode(), true);
  GlimmetShopGridItemSpecial::HandleTransactionResult(result);
}

}  // namespace moonmill
