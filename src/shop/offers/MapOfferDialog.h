#pragma once

#include "engine/skeleton/Skeleton.h"
#include "shop/offers/OneTimeOfferDialog.h"

namespace moonmill {

// The panel of the map's offer, of ad removal and of the epic Pockle.
class MapOfferDialog : public OneTimeOfferDialog {
 public:
  // When the reveal of a purchase made here is over.
  static inline engine::Event<> OnPurchaseSuccessCallback;

  engine::Ref<engine::Skeleton> Animation;

  void Fields(engine::Archive& archive) override;
  // Its opener calls this just before it shows, having set the origin on the panel's card.
  void Initialize();

 private:
  int32_t ReportedPrice() const override;
  void RevealPurchase(const std::string& itemName, const TransactionResultModel& result) override;
  void RevealCompleted();
};

}  // namespace moonmill
