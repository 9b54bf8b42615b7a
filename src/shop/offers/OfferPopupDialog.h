#pragma once

#include "engine/Kernel.h"
#include "shop/offers/OfferModel.h"

namespace moonmill {

// The base of a panel that shows a configured offer.
class OfferPopupDialog : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive.Action("TryToPurchase", &OfferPopupDialog::TryToPurchase);
  }

  virtual void PreShowPopupOffer(const OfferModel& offerModel, const std::string& origin);
  virtual void PostShowPopupOffer(const OfferModel& /*offerModel*/) {}
  virtual void TryToPurchase();

 protected:
  virtual void PurchaseSuccessful(const TransactionResultModel& /*result*/) {}
  virtual void PurchaseFailed(const std::string& /*errorMessage*/) {}
  virtual void NotEnoughToCoverCost() {}

  std::optional<OfferModel> _offer;
  std::string _origin;
};

}  // namespace moonmill
