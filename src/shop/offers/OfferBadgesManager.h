#pragma once

#include "core/pools/ObjectPool.h"
#include "shop/offers/OfferModel.h"

namespace moonmill {

// The base of a badge that shows a configured offer.
class OfferBadgeDialog : public engine::Component {
 public:
  virtual void PopulateBadgeOffer(const OfferModel& /*offerModel*/) {}
};

// Gives each offer of one screen area a badge, once, when loading ends.
class OfferBadgesManager : public engine::Component {
 public:
  std::string AreaId;
  engine::Ref<engine::SceneObject> BadgeLayout;
  engine::Ref<ObjectPool> Pool;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaceBadges();
};

}  // namespace moonmill
