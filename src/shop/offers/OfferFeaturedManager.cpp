/*
 * Picks the first available offer that names this area as featured and passes it to the view, or
 * turns to the replacement object when there is none. The id of the pick is kept, so that only the
 * removal of that very offer leads to a new choice.
 */
#include "shop/offers/OfferFeaturedManager.h"

#include "core/startup/DependencyManager.h"
#include "shop/offers/OffersManager.h"

namespace moonmill {

void OfferFeaturedManager::Fields(engine::Archive& archive) {
  archive("AreaId", AreaId);
  archive("FeaturedOfferDialog", FeaturedOfferDialog);
  archive("NoOfferAvailable", NoOfferAvailable);
}

void OfferFeaturedManager::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &OfferFeaturedManager::SelectOffer);
  // The offer has to be gone from AvailableOffers before this event is raised, or SelectOffer
  // would pick it again.
  OffersManager::OnOfferRemoved.Add(this, [this](const std::string& offerId) {
    if (_featuredId == offerId) SelectOffer();
  });
}

void OfferFeaturedManager::OnDisable() {
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  OffersManager::OnOfferRemoved.RemoveAll(this);
}

void OfferFeaturedManager::SelectOffer() {
  const auto offers = OffersManager::Instance->OffersFor(&OfferShowModeModel::ShowFeatured, AreaId);
  _featuredId = offers.empty() ? std::nullopt : std::optional(offers.front().Id);
  const bool shown = _featuredId && FeaturedOfferDialog;
  // The view is filled before it is switched on, so it does not appear with the previous offer.
  if (shown) FeaturedOfferDialog->PopulateFeaturedOffer(offers.front());
  if (FeaturedOfferDialog) FeaturedOfferDialog->Object().SetActive(shown);
  if (!shown && NoOfferAvailable) NoOfferAvailable->SetActive(true);
}

}  // namespace moonmill
