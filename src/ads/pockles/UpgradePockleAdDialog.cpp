/*
 * Shows one Pockle with an offer to level it up, and follows the offer until it is paid or falls
 * through. A press only sets `_watching`; the close of the video and the level-up then arrive as
 * events, and whichever settles the offer clears the flag. `InitializeUpgradePockleAd` picks the
 * Pockle and must run before the button is used.
 */
#include "ads/pockles/UpgradePockleAdDialog.h"

#include "ads/AdsManager.h"
#include "ads/confirm/AdDialogButtons.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/panels/PanelGameObject.h"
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
  // These events cover every video and every Pockle, so the handlers filter by `_watching` and by
  // id.
  AdsManager::OnRewardedVideoClosed.Add(this, &UpgradePockleAdDialog::VideoClosed);
  PocklesManager::OnPockleLevelUp.Add(this, &UpgradePockleAdDialog::PockleLevelledUp);
}

void UpgradePockleAdDialog::OnDisable() {
  PanelsEvents::OnPanelShown.RemoveAll(this);
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  StopAllRoutines();
}

// A video that was not watched to the end pays nothing, and the offer stands.
void UpgradePockleAdDialog::VideoClosed(bool rewarded) {
  // After a rewarded close the flag stays set, because `PockleLevelledUp` needs it to recognise
  // the level as the one paid for.
  if (!_watching || rewarded) return;
  _watching = false;
  UpgradeButton->Interactable = true;
}

// The lesson is given, and the offer is over: the dialog shows the new level for a moment and goes.
void UpgradePockleAdDialog::PockleLevelledUp(const std::string& pockleId) {
  // The id is compared first, so the level of another Pockle leaves the flag alone. The exchange
  // lets one press schedule only one `Close`.
  if (pockleId != _pockleId || !std::exchange(_watching, false)) return;
  CallAfter(ShowLessonSeconds, &UpgradePockleAdDialog::Close);
}

void UpgradePockleAdDialog::Close() {
  if (const auto panel = Object().GetInParents<PanelGameObject>()) panel->Back();
}

void UpgradePockleAdDialog::InitializeUpgradePockleAd(const std::string& pockleId) {
  _pockleId = pockleId;
  // Clears what an earlier offer left behind, as a paid one ends with the button disabled.
  _watching = false;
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
  _watching = true;
  // With ad removal the dialog waits for the level just the same, but no ad press is tracked.
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) return;
  // `UpgradePockleAdGameplay` sends the same event with a false result when its floating offer
  // runs out.
  AnalyticsManager::Instance->TrackCustomEvent("POCKLE_AD_PRESSED",
                                               {{"pockle_id", _pockleId}, {"result", true}});
}

void UpgradePockleAdDialog::AdsFreeButtonPressed() { AdDialogButtons::OfferAdRemoval("panel_manager_ad"); }

}  // namespace moonmill
