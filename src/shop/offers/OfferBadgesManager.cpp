/*
 * Once everything is loaded, takes an object from the pool for each available offer that names
 * this area for badges, and hands it that offer.
 */
#include "shop/offers/OfferBadgesManager.h"

#include "core/startup/DependencyManager.h"
#include "shop/offers/OffersManager.h"

namespace moonmill {

void OfferBadgesManager::Fields(engine::Archive& archive) {
  archive("AreaId", AreaId);
  archive("BadgeLayout", BadgeLayout);
  archive("Pool", Pool);
}

void OfferBadgesManager::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &OfferBadgesManager::PlaceBadges);
}

void OfferBadgesManager::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void OfferBadgesManager::PlaceBadges() {
  for (const OfferModel& offer : OffersManager::Instance->OffersFor(&OfferShowModeModel::ShowBadge, AreaId)) {
    const auto badge = Pool->GetObjectForType(offer.PrefabName, BadgeLayout);
    // An offer for which the pool has no object is passed over, and the rest still get theirs.
    if (!badge) continue;
    badge->SetActive(true);
    // The pooled object must carry an OfferBadgeDialog, and it is already active when it receives
    // its offer.
    badge->Get<OfferBadgeDialog>()->PopulateBadgeOffer(offer);
  }
}

}  // namespace moonmill
