/*
 * Prepares an offer's panel before it shows, and reveals what was bought in it. The base class
 * supplies the item, the buy button and the tracking, and calls back here for the price to report
 * and for the reveal.
 */
#include "shop/offers/MapOfferDialog.h"

#include "data/costs/RealMoneyCost.h"
#include "engine/ui/Localization.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

void MapOfferDialog::Fields(engine::Archive& archive) {
  OneTimeOfferDialog::Fields(archive);
  archive("Animation", Animation);
}

void MapOfferDialog::Initialize() {
  // The item and the origin must both be set before the event is tracked, since it reports the
  // item's price and the origin.
  ResolveItem();
  if (const auto card = Object().Get<ShopGridItem>()) _origin = card->AnalyticsOrigin;
  Track("OFFER_OFFER_SHOWN");
  if (!Animation) return;
  Animation->ClearAnimation();
  Animation->SetAnimation("idle", true);
}

// An item that was not found, or one that costs something other than real money, is reported as 0.
int32_t MapOfferDialog::ReportedPrice() const {
  const auto cost = _item ? std::dynamic_pointer_cast<RealMoneyCost>(_item->Cost) : nullptr;
  return cost ? cost->RealMoneyValue : 0;
}

void MapOfferDialog::RevealPurchase(const std::string& itemName, const TransactionResultModel& result) {
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack, {this, &MapOfferDialog::RevealCompleted},
                           {{itemName, engine::Localization::Get("LootboxDialog_" + itemName)}});
}

void MapOfferDialog::RevealCompleted() {
  OnPurchaseSuccessCallback.Raise();
  RefreshBuyButton();
}

}  // namespace moonmill
