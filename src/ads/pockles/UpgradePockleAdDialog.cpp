#include "ads/pockles/UpgradePockleAdDialog.h"

#include "ads/confirm/AdDialogButtons.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/GlimmetPlayerManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void UpgradePockleAdDialog::Fields(engine::Archive& archive) {
  archive("UpgradeButton", UpgradeButton);
  archive("AdButtonLabel", AdButtonLabel);
  archive("AdsFreeButton", AdsFreeButton);
  archive("PockleGridItem", PockleGridItem);
  archive("ButtonsHLG", ButtonsHLG);
  archive.Action("WatchAd", &UpgradePockleAdDialog::WatchAd);
  archive.Action("AdsFreeButtonPressed", &UpgradePockleAdDialog::AdsFreeButtonPressed);
}

// Ad removal may have been bought in a panel above.
void UpgradePockleAdDialog::OnEnable() {
  PanelsEvents::OnPanelShown.Add(this, &UpgradePockleAdDialog::RefreshButtons);
}

void UpgradePockleAdDialog::OnDisable() { PanelsEvents::OnPanelShown.RemoveAll(this); }

void UpgradePockleAdDialog::InitializeUpgradePockleAd(const std::string& pockleId) {
  _pockleId = pockleId;
  UpgradeButton->Interactable = true;
  PockleGridItem->InitializePockleGridItem(PocklesManager::Instance->GetPockleModel(pockleId));
  RefreshButtons();
}

void UpgradePockleAdDialog::RefreshButtons() {
  AdDialogButtons::RefreshNoAdsButton(AdsFreeButton);
  AdDialogButtons::DressWatchButton(UpgradeButton, AdButtonLabel, "UpgradePockleAdDialog_AdsButton");
  ButtonsHLG->Rebuild();
}

void UpgradePockleAdDialog::WatchAd() {
  UpgradeButton->Interactable = false;
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) return;
  AnalyticsManager::Instance->TrackCustomEvent("POCKLE_AD_PRESSED",
                                               {{"pockle_id", _pockleId}, {"result", true}});
}

void UpgradePockleAdDialog::AdsFreeButtonPressed() { AdDialogButtons::OfferAdRemoval("panel_manager_ad"); }

}  // namespace moonmill
