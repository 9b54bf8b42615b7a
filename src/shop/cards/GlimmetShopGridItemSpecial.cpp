/*
 * Sells a box for as long as it can still give something, swapping the buy button for the
 * purchased tag when it can't. Refresh makes that choice on initialization, after a purchase, when
 * items are added and when a reveal closes, so items gained elsewhere count too. A successful
 * purchase is announced and tracked before its result is handled.
 */
#include "shop/cards/GlimmetShopGridItemSpecial.h"

#include "core/helpers/LogHelper.h"
#include "data/player/PlayerManager.h"
#include "shop/cards/ShopParts.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

void GlimmetShopGridItemSpecial::Fields(engine::Archive& archive) {
  GlimmetShopGridItem::Fields(archive);
  archive("ShopInfoButton", ShopInfoButton);
  archive("TopChoiceTag", TopChoiceTag);
  archive("PurchasedTag", PurchasedTag);
}

void GlimmetShopGridItemSpecial::InitializeShopGridItem(const ShopItemModel& itemModel) {
  PlayerManager::OnItemsAdded.Add(this, &GlimmetShopGridItemSpecial::Refresh);
  GlimmetRevealPanel::OnRevealClosed.Add(this, &GlimmetShopGridItemSpecial::Refresh);
  GlimmetShopGridItem::InitializeShopGridItem(itemModel);
  if (ShopInfoButton) {
    ShopInfoButton->Initialize(itemModel);
  } else {
    LogHelper::LogWarning("Unable to refresh info button. Null reference in the inspector");
  }
  ShopParts::Show(TopChoiceTag, CheckForTag("IsTopChoice"),
                  "Unable to refresh the TopChoiceTag. Null reference in the inspector");
  // Runs after the base call, because whether anything is left depends on the item this card now
  // holds.
  Refresh();
}

void GlimmetShopGridItemSpecial::Refresh() {
  const bool anythingLeft = IsAnyItemLeftToPull();
  ShopParts::ShowButton(BuyButton, anythingLeft,
                        "Unable to refresh the buy button. Null inspector reference");
  ShopParts::Show(PurchasedTag, !anythingLeft,
                  "Unable to refresh the purchased tag game object. Null inspector reference");
}

void GlimmetShopGridItemSpecial::PurchaseSucceeded(const ShopItemModel& item,
                                                   const TransactionResultModel& result) {
  // The announcement has to come before HandleTransactionResult, which subclasses extend with work
  // of their own.
  AnnouncePurchase(item, result);
  TrackChestOpened("pockles", "paid");
  HandleTransactionResult(result);
  // This very purchase may have emptied the box, in which case the button must go now.
  Refresh();
}

}  // namespace moonmill
