#pragma once

#include "shop/offers/OfferPopupsManager.h"

namespace moonmill {

// For a control in a scene: has the factory screen look for an offer to show.
class RefreshWorkshopOffers : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive.Action("DoRefresh", &RefreshWorkshopOffers::DoRefresh);
  }

  void DoRefresh() { OfferPopupsManager::OnCheckOfferPopups.Raise("workshop", true); }
};

}  // namespace moonmill
