/*
 * Offers a pack until ShopManager reports its catalogue item as purchased, then replaces the
 * button with the purchased tag. That state is not kept here but asked for again on
 * initialization, whenever the shop panel opens while the card is enabled, and through the
 * callback given to the reveal.
 */
#include "shop/cards/GlimmetShopGridItemStarterPack.h"

#include "shop/cards/ShopParts.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "shop/screen/GlimmetShopDialog.h"

namespace moonmill {

void GlimmetShopGridItemStarterPack::Fields(engine::Archive& archive) {
  GlimmetShopGridItem::Fields(archive);
  archive("ShopItemId", ShopItemId);
  archive("PurchasedTag", PurchasedTag);
}

void GlimmetShopGridItemStarterPack::InitializeShopGridItem(const ShopItemModel& itemModel) {
  GlimmetShopGridItem::InitializeShopGridItem(itemModel);
  RefreshBuyButton();
}

void GlimmetShopGridItemStarterPack::OnEnable() {
  GlimmetShopDialog::OnPanelOpen.Add(this, &GlimmetShopGridItemStarterPack::RefreshBuyButton);
}

// Pairs with OnEnable, so that a disabled card gets no panel events and enabling it again doesn't
// subscribe it twice.
void GlimmetShopGridItemStarterPack::OnDisable() { GlimmetShopDialog::OnPanelOpen.RemoveAll(this); }

void GlimmetShopGridItemStarterPack::HandleTransactionResult(const TransactionResultModel& result) {
  GlimmetRevealPanel::Show(result, PanelBehavior::ClearStack,
                           {this, &GlimmetShopGridItemStarterPack::RefreshBuyButton});
}

void GlimmetShopGridItemStarterPack::RefreshBuyButton() {
  // Asks about the serialized ShopItemId, not the item the card was filled with, so the two can
  // differ.
  const bool bought = ShopManager::WasPurchased(ShopItemId);
  ShopParts::ShowButton(BuyButton, !bought, "Unable to refresh buy button. Null inspector reference");
  if (PurchasedTag) PurchasedTag->SetActive(bought);
}

}  // namespace moonmill
