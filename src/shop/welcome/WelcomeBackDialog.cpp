#include "shop/welcome/WelcomeBackDialog.h"

#include "ads/AdsManager.h"
#include "ads/confirm/AdDialogButtons.h"
#include "core/format/FormatHelper.h"
#include "data/player/GlimmetPlayerManager.h"
#include "engine/ui/Localization.h"
#include "factory/idle/ResourceManager.h"
#include "factory/offline/OfflineManager.h"
#include "shell/hud/TopHud.h"
#include "shop/offers/OfferPopupsManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

void WelcomeBackDialog::Fields(engine::Archive& archive) {
  archive("GeneratedAmountLabel", GeneratedAmountLabel);
  archive("AwayTimeLabel", AwayTimeLabel);
  archive("AdButton", AdButton);
  archive("AdButtonLabel", AdButtonLabel);
  archive("AdsFreeButton", AdsFreeButton);
  archive("ButtonsHLG", ButtonsHLG);
  archive("Spinner", Spinner);
  archive.Action("WatchAdButtonPressed", &WelcomeBackDialog::WatchAdButtonPressed);
  archive.Action("CollectButtonPressed", &WelcomeBackDialog::CollectButtonPressed);
  archive.Action("AdsFreeButtonPressed", &WelcomeBackDialog::AdsFreeButtonPressed);
}

void WelcomeBackDialog::OnEnable() {
  AdsManager::OnRewardedVideoLoaded.Add(this, &WelcomeBackDialog::RefreshAdStatus);
}

void WelcomeBackDialog::OnDisable() { AdsManager::OnRewardedVideoLoaded.RemoveAll(this); }

void WelcomeBackDialog::InitializeWelcomeBack(double amountGenerated, double awayTime, bool isFromPause) {
  _amountGenerated = amountGenerated;
  _isFromPause = isFromPause;
  _watchedAd = false;
  _payoutDue = true;

  const FormatHelper& format = *FormatHelper::Instance;
  GeneratedAmountLabel->SetText("<size=140%><sprite name=points></size>" +
                                format.FormatNumber(amountGenerated));
  AwayTimeLabel->SetText(engine::Localization::Format("WelcomeBackDialog_Description",
                                                      format.FormatTimer(engine::ToInt32(awayTime))));

  AdButton->Object().Parent()->SetActive(true);
  RefreshAdButton();
  AdDialogButtons::RefreshNoAdsButton(AdsFreeButton);
  ButtonsHLG->Rebuild();
}

void WelcomeBackDialog::RefreshAdButton() {
  AdDialogButtons::DressWatchButton(AdButton, AdButtonLabel, "WelcomeBackDialog_AdsButton");
  RefreshAdStatus();
}

void WelcomeBackDialog::RefreshAdStatus() {
  const bool ready = AdsManager::Instance && AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO, "");
  AdButtonLabel->Object().SetActive(ready);
  AdButton->Interactable = ready;
  if (Spinner) Spinner->SetActive(!ready);
}

void WelcomeBackDialog::WatchAdButtonPressed() {
  if (!_payoutDue) return;
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) return VideoClosed(true);
  AdsManager::OnRewardedVideoClosed.Add(this, &WelcomeBackDialog::VideoClosed);
  AdsManager::Instance->ShowRewardedVideo("WelcomeBack");
}

void WelcomeBackDialog::VideoClosed(bool rewarded) {
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  if (!rewarded) return;
  _watchedAd = true;
  CollectButtonPressed();
}

void WelcomeBackDialog::CollectButtonPressed() {
  if (!std::exchange(_payoutDue, false)) return;
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  if (_watchedAd) _amountGenerated *= 2;
  ResourceManager::Instance->ModifyResource("points", _amountGenerated, true);
  OfflineManager::OnOfflineClaimed.Raise(_isFromPause);
  TopHud::Instance->DisableAllAutoUpdate();

  TransactionResultModel result;
  result.CustomResult["points"] = engine::Value(_amountGenerated);
  GlimmetRevealPanel::OnRevealClosed.Add(this, &WelcomeBackDialog::RefreshOffers);
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack);
}

void WelcomeBackDialog::RefreshOffers() {
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  OfferPopupsManager::OnCheckOfferPopups.Raise("workshop", true);
}

void WelcomeBackDialog::AdsFreeButtonPressed() { AdDialogButtons::OfferAdRemoval("panel_welcomeback_ad"); }

}  // namespace moonmill
