/*
 * Looks for an offer to pop up in its own area when loading ends or when a check is requested by
 * event. The available offers are rebuilt first if the request says so, then tried in their
 * configured order until one is shown. Showing one records it and opens its panel, which receives
 * the offer both before and after it appears.
 */
#include "shop/offers/OfferPopupsManager.h"

#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "shop/offers/OfferPopupDialog.h"
#include "shop/offers/OffersManager.h"
#include "shop/offers/PopupRecord.h"

namespace moonmill {

void OfferPopupsManager::Fields(engine::Archive& archive) {
  archive("AreaId", AreaId);
  archive("PopupPanelBehaviour", PopupPanelBehaviour);
  archive("ShouldCheckInterval", ShouldCheckInterval);
}

void OfferPopupsManager::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, [this] { CheckArea(AreaId, true); });
  OnCheckOfferPopups.Add(this, &OfferPopupsManager::CheckArea);
}

void OfferPopupsManager::OnDisable() {
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  OnCheckOfferPopups.RemoveAll(this);
}

void OfferPopupsManager::CheckArea(const std::string& areaId, bool refreshOfferManager) {
  // The event reaches every enabled manager, so each one drops the requests for other areas.
  if (areaId != AreaId) return;
  if (refreshOfferManager) OffersManager::Instance->UpdateAvailableOffers();
  CheckOfferPopups();
}

void OfferPopupsManager::CheckOfferPopups() {
  for (const OfferModel& offer : OffersManager::Instance->OffersFor(&OfferShowModeModel::ShowPopup, AreaId)) {
    // An override of ShowOfferPopup that returns false passes the turn to the next offer.
    if (ShowOfferPopup(offer)) return;
  }
}

bool OfferPopupsManager::ShowOfferPopup(const OfferModel& offerModel) {
  // Both callbacks hold their own copy of the offer, because the list it comes from is gone once
  // the check ends. In the area "workshop" the origin becomes "offer_popup_workshop".
  const auto before = [this, offerModel](PanelGameObject* panel) {
    if (const auto dialog = panel->Object().Get<OfferPopupDialog>())
      dialog->PreShowPopupOffer(offerModel, "offer_popup_" + AreaId);
  };
  const auto after = [offerModel](PanelGameObject* panel) {
    if (const auto dialog = panel->Object().Get<OfferPopupDialog>()) dialog->PostShowPopupOffer(offerModel);
  };
  // Recorded when the panel is requested, whether or not it carries an OfferPopupDialog.
  PopupRecord::MarkShown(offerModel.Id);
  PanelsEvents::ShowPanel(offerModel.PrefabName, PopupPanelBehaviour, {this, before}, {this, after});
  return true;
}

}  // namespace moonmill
