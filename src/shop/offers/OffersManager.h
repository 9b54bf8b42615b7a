#pragma once

#include "shop/catalogue/ShopManager.h"
#include "shop/offers/OfferModel.h"

namespace moonmill {

// Knows the configured offers, and which of them were valid at the last refresh.
class OffersManager : public LoadableSingleton<OffersManager> {
 public:
  static inline engine::Event<std::string> OnOfferRemoved;

  std::vector<OfferModel> AvailableOffers;

  void StartLoading() override;
  void UpdateAvailableOffers();
  // The available offers that name the area in one list of their show mode.
  std::vector<OfferModel> OffersFor(std::vector<std::string> OfferShowModeModel::* placement,
                                    const std::string& areaId) const;
  // Charges only real money: any other cost is the caller's to deduct. A real-money offer whose reward is no
  // catalogue item cannot be bought, and calls neither callback.
  void PurchaseOffer(const OfferModel& offerModel, const std::string& origin,
                     const PurchaseSuccessCallback& successCallback,
                     const PurchaseFailureCallback& failureCallback);

 private:
  OffersModel _model;
};

}  // namespace moonmill
