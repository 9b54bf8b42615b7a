/*
 * Confirms a rewarded video and reports the outcome through two callbacks.
 * `InitializeWatchAdDialog` must come before any press, as the press handlers call the stored
 * callbacks unchecked. A press leads to `ShowRewardedVideo`, and the close event then pays and
 * leaves the panel; with ad removal the press goes straight to the watched callback. Availability
 * and looks are refreshed separately, each by its own event.
 */
#include "ads/confirm/WatchAdDialog.h"

#include "ads/AdsManager.h"
#include "ads/adhoc/AdhocAdManager.h"
#include "ads/confirm/AdDialogButtons.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/GlimmetPlayerManager.h"
#include "engine/ui/Localization.h"
#include "progression/LoadIcon.h"

namespace moonmill {

void WatchAdDialog::Fields(engine::Archive& archive) {
  archive("RewardAmountLabel", RewardAmountLabel);
  archive("BannerImage", BannerImage);
  archive("AdButton", AdButton);
  archive("AdButtonLabel", AdButtonLabel);
  archive("AdsFreeButton", AdsFreeButton);
  archive("ButtonsHLG", ButtonsHLG);
  archive.Action("WatchAdPressed", &WatchAdDialog::WatchAdPressed);
  archive.Action("CancelPressed", &WatchAdDialog::CancelPressed);
  archive.Action("AdsFreeButtonPressed", &WatchAdDialog::AdsFreeButtonPressed);
}

void WatchAdDialog::OnEnable() {
  // A video that finishes loading while the dialog is open makes its button pressable.
  AdsManager::OnRewardedVideoLoaded.Add(this, &WatchAdDialog::RefreshAdStatus);
  // Ad removal may have been bought in a panel above.
  PanelsEvents::OnPanelShown.Add(this, &WatchAdDialog::RefreshButtons);
}

void WatchAdDialog::OnDisable() {
  AdsManager::OnRewardedVideoLoaded.RemoveAll(this);
  PanelsEvents::OnPanelShown.RemoveAll(this);
}

void WatchAdDialog::InitializeWatchAdDialog(const std::string& banner, const std::string& placement,
                                            const IAdBonus& bonus, engine::Callback<> watchedCallback,
                                            engine::Callback<> cancelCallback) {
  _placement = placement;
  _watchedCallback = std::move(watchedCallback);
  _cancelCallback = std::move(cancelCallback);

  LoadIcon(BannerImage, "banner_" + banner);
  // Only the icon comes from `bonus`; the amount is the text of `AdhocAdManager`. The message is
  // drawn at 75%, the icon at 140% and the amount at normal size.
  RewardAmountLabel->SetText("<size=75%>" + engine::Localization::Get("WatchAdDialog_Message") +
                             " </size><size=140%><sprite name=" + bonus.GetIconName() + "></size>" +
                             AdhocAdManager::Instance->TryGetCurrentAdBonusRewardText());
  // The subscriptions report only later changes, so the present state is read here.
  RefreshAdStatus();
  RefreshButtons();
}

void WatchAdDialog::RefreshButtons() {
  AdDialogButtons::DressWatchButton(AdButton, AdButtonLabel, "WatchAdDialog_AdsButton");
  AdDialogButtons::RefreshNoAdsButton(AdsFreeButton);
  // Comes last, since the new text and a hidden button change what the row must lay out.
  ButtonsHLG->Rebuild();
}

void WatchAdDialog::RefreshAdStatus() {
  AdButton->Interactable = AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO, "");
}

void WatchAdDialog::WatchAdPressed() {
  AdButton->Interactable = false;
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) return _watchedCallback();
  // Subscribed before the show request, so that a close raised during that call is not missed.
  AdsManager::OnRewardedVideoClosed.Add(this, &WatchAdDialog::RewardedVideoClosed);
  AdsManager::Instance->ShowRewardedVideo(_placement);
}

void WatchAdDialog::RewardedVideoClosed(bool result) {
  // Dropped before the callback runs, so the first close decides. `ApplovinService` can raise the
  // event for the reward and again when the same video is hidden.
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  AdButton->Interactable = true;
  if (result) _watchedCallback();
  PanelsEvents::Back(0);
}

void WatchAdDialog::CancelPressed() {
  _cancelCallback();
  PanelsEvents::Back(0);
}

void WatchAdDialog::AdsFreeButtonPressed() { AdDialogButtons::OfferAdRemoval("panel_timewarp_ad"); }

}  // namespace moonmill
