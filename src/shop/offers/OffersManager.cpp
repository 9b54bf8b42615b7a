/*
 * Loads the configured offers, keeps a filtered list of those whose prerequisites hold, and
 * carries out purchases. The placers ask for the offers of their area, which come from the
 * filtered list, so a change in the prerequisites shows only after the next UpdateAvailableOffers.
 */
#include "shop/offers/OffersManager.h"

#include "core/helpers/ConfigHelper.h"
#include "data/items/ItemsManager.h"

namespace moonmill {

void OffersManager::StartLoading() {
  // Without a readable config the game goes on with no offers.
  _model = ConfigHelper::LoadConfig<OffersModel>("offers").value_or(OffersModel());
  UpdateAvailableOffers();
  FinishedLoading(true);
}

void OffersManager::UpdateAvailableOffers() {
  // Starts again from the full list, so an offer that was dropped earlier returns once its
  // prerequisites hold.
  AvailableOffers = _model.Offers;
  std::erase_if(AvailableOffers, std::not_fn(&OfferModel::IsOfferValid));
}

std::vector<OfferModel> OffersManager::OffersFor(std::vector<std::string> OfferShowModeModel::* placement,
                                                 const std::string& areaId) const {
  std::vector<OfferModel> offers = AvailableOffers;
  // Erasing keeps the configured order, on which callers rely when they take the first offer.
  std::erase_if(offers, [&](const OfferModel& offer) {
    return std::ranges::count(offer.ShowMode.*placement, areaId) == 0;
  });
  return offers;
}

void OffersManager::PurchaseOffer(const OfferModel& offerModel, const std::string& origin,
                                  const PurchaseSuccessCallback& successCallback,
                                  const PurchaseFailureCallback& failureCallback) {
  // The shop sells catalogue items, so a real-money offer is bought through the item its reward
  // names, and the shop receives both callbacks.
  if (offerModel.Cost && offerModel.Cost->IsIAP()) {
    const auto reward = std::dynamic_pointer_cast<ItemTransaction>(offerModel.Reward);
    const auto item = reward ? ItemsManager::Instance->GetItem(reward->ItemName) : nullptr;
    if (item) ShopManager::Instance->PurchaseIAP(item, origin, successCallback, failureCallback);
    return;
  }
  if (!offerModel.Reward) return failureCallback("The offer " + offerModel.Id + " has no reward");
  successCallback(offerModel.Reward->ApplyTransaction(engine::Format("{0}_OfferPopup", offerModel.Id), true));
}

}  // namespace moonmill
