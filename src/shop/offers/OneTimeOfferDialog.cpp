/*
 * Sells one item through a shop card and keeps the buy button in step with whether it was bought.
 * The item is resolved once, on start or earlier if a derived panel asks for it, and while the
 * panel is enabled each successful shop purchase goes to the derived class to be revealed.
 */
#include "shop/offers/OneTimeOfferDialog.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/widgets/ShownAmount.h"
#include "data/items/ItemsManager.h"
#include "engine/ui/Localization.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

void OneTimeOfferDialog::Fields(engine::Archive& archive) {
  archive("ShopItemId", ShopItemId);
  archive("ShopItem", ShopItem);
  archive("BuyButton", BuyButton);
  archive("BuyLabel", BuyLabel);
  archive.Action("DoPurchase", &OneTimeOfferDialog::DoPurchase);
}

void OneTimeOfferDialog::OnEnable() {
  ShopManager::OnPurchaseSuccess.Add(this, &OneTimeOfferDialog::RevealPurchase);
  // The item may have been bought while the panel was disabled.
  RefreshBuyButton();
}

void OneTimeOfferDialog::OnDisable() { ShopManager::OnPurchaseSuccess.RemoveAll(this); }

void OneTimeOfferDialog::ResolveItem() {
  // The flag is set before the lookup, so an id that the shop does not know is not looked up a
  // second time.
  if (std::exchange(_resolved, true)) return;
  if (const auto model = ShopManager::Instance->GetShopItemModel(ShopItemId)) {
    _item = ItemsManager::Instance->GetItem(model->ItemName);
    ShopItem->InitializeShopGridItem(*model);
  }
  RefreshBuyButton();
}

// This can run before the item is resolved. The label then keeps its text unless the item was
// bought, and gets the cost when ResolveItem calls this again.
void OneTimeOfferDialog::RefreshBuyButton() {
  const bool bought = ShopManager::WasPurchased(ShopItemId);
  BuyButton->Interactable = !bought;
  if (bought) {
    ShopItem->CostLabel = nullptr;
    BuyLabel->SetText(engine::Localization::Get("StarterPackDialog_Bought"));
  } else if (_item) {
    BuyLabel->SetText(ShownCost(_item->Cost));
  }
}

void OneTimeOfferDialog::DoPurchase() {
  // Counts the press itself, whatever becomes of the purchase.
  Track("OFFER_OFFER_PRESSED");
  ShopItem->Purchase();
}

void OneTimeOfferDialog::Track(const std::string& eventName) const {
  AnalyticsManager::Instance->TrackCustomEvent(
      eventName, {{"offer_id", ShopItemId}, {"price", ReportedPrice()}, {"origin", _origin}});
}

}  // namespace moonmill
