/*
 * Holds the offer that a popup panel was opened with, and buys it on request, leaving the outcome
 * to the hooks of the derived panel.
 */
#include "shop/offers/OfferPopupDialog.h"

#include "shop/offers/OffersManager.h"

namespace moonmill {

void OfferPopupDialog::PreShowPopupOffer(const OfferModel& offerModel, const std::string& origin) {
  // A copy, so a rebuild of the available offers does not change what this panel sells.
  _offer = offerModel;
  _origin = origin;
}

void OfferPopupDialog::TryToPurchase() {
  if (!_offer) return;
  if (const auto cost = _offer->Cost) {
    if (!cost->HasEnough()) return NotEnoughToCoverCost();
    // Comes before PurchaseOffer, which grants the reward without taking such a cost.
    cost->DeductCost(_origin, true);
  }
  OffersManager::Instance->PurchaseOffer(*_offer, _origin, {this, &OfferPopupDialog::PurchaseSuccessful},
                                         {this, &OfferPopupDialog::PurchaseFailed});
}

}  // namespace moonmill
