#pragma once

#include "engine/Kernel.h"
#include "shop/offers/OfferModel.h"

namespace moonmill {

// The base of a view that shows an area's featured offer.
class FeaturedOfferDialog : public engine::Component {
 public:
  virtual void PopulateFeaturedOffer(const OfferModel& /*offerModel*/) {}
};

// Features the first offer of one screen area, when loading ends and again when that offer is removed.
class OfferFeaturedManager : public engine::Component {
 public:
  std::string AreaId;
  engine::Ref<moonmill::FeaturedOfferDialog> FeaturedOfferDialog;
  // Switched on when there is none, and never off again.
  engine::Ref<engine::SceneObject> NoOfferAvailable;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SelectOffer();

  std::optional<std::string> _featuredId;
};

}  // namespace moonmill
