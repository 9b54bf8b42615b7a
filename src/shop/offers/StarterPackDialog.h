#pragma once

#include "shop/offers/OneTimeOfferDialog.h"

namespace moonmill {

// The starter pack's panel. Buying or leaving also ends the last stage of the ads tutorial.
class StarterPackDialog : public OneTimeOfferDialog {
 public:
  void Fields(engine::Archive& archive) override;
  // For the opener, just before the panel shows.
  void SendAnalyticsEvent(const std::string& origin);
  void DoBack();

 private:
  int32_t ReportedPrice() const override { return 299; }
  void RevealPurchase(const std::string& itemName, const TransactionResultModel& result) override;
};

}  // namespace moonmill
