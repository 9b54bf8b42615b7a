/*
 * Tells the returning player what was earned while away and pays it out. `InitializeWelcomeBack`
 * adds up the totals and sets `_payoutDue`; both the collect button and the watch button end in
 * `Pay`, which clears that flag, credits the points and opens the reveal panel. Offers are checked
 * once that panel closes. While enabled, the dialog also refreshes its buttons when a video loads
 * or when it is the top panel again.
 */
#include "shop/welcome/WelcomeBackDialog.h"

#include "ads/AdsManager.h"
#include "ads/confirm/AdDialogButtons.h"
#include "core/format/FormatHelper.h"
#include "core/panels/PanelGameObject.h"
#include "core/widgets/ShownAmount.h"
#include "data/player/GlimmetPlayerManager.h"
#include "engine/ui/Localization.h"
#include "factory/idle/ResourceManager.h"
#include "factory/offline/OfflineManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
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
  PanelsEvents::OnPanelShown.Add(this, &WelcomeBackDialog::PanelShown);
}

void WelcomeBackDialog::OnDisable() {
  // These are the two subscriptions made in `OnEnable`. Those for a closing video and a closing
  // reveal are removed by their own handlers.
  AdsManager::OnRewardedVideoLoaded.RemoveAll(this);
  PanelsEvents::OnPanelShown.RemoveAll(this);
}

void WelcomeBackDialog::InitializeWelcomeBack(double amountGenerated, double awayTime, bool isFromPause) {
  // The old flag tells whether the last payout was collected. With 100 points still uncollected, a
  // call with 50 shows and pays 150; after a collection the same call starts from zero and pays
  // 50.
  if (!std::exchange(_payoutDue, true)) _amountGenerated = _awayTime = 0;
  _amountGenerated += amountGenerated;
  _awayTime += awayTime;
  _isFromPause = isFromPause;

  const FormatHelper& format = *FormatHelper::Instance;
  GeneratedAmountLabel->SetText("<size=140%><sprite name=points></size>" + ShownNumber(_amountGenerated));
  AwayTimeLabel->SetText(engine::Localization::Format("WelcomeBackDialog_Description",
                                                      format.FormatTimer(engine::ToInt32(_awayTime))));
  AdButton->Object().Parent()->SetActive(true);
  RefreshButtons();
}

void WelcomeBackDialog::PanelShown() {
  const auto top = PanelManagerInstance::Instance->MainPanelManager->GetActivePanel();
  // Any panel can raise this event, so nothing happens unless this dialog is now the active one.
  if (!top || top->PanelGO != Object().Get<PanelGameObject>()) return;
  // Ad removal may have been bought in the panel that was above.
  if (_payoutDue) return RefreshButtons();
  // It was on the stack twice, and has no close button.
  PanelsEvents::Back(0);
}

void WelcomeBackDialog::RefreshButtons() {
  AdDialogButtons::DressWatchButton(AdButton, AdButtonLabel, "WelcomeBackDialog_AdsButton");
  RefreshAdStatus();
  AdDialogButtons::RefreshNoAdsButton(AdsFreeButton);
  // Comes last, because the steps before it can change the label and the buttons that are laid
  // out.
  ButtonsHLG->Rebuild();
}

void WelcomeBackDialog::RefreshAdStatus() {
  const bool ready = AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO, "");
  AdButtonLabel->Object().SetActive(ready);
  AdButton->Interactable = ready;
  if (Spinner) Spinner->SetActive(!ready);
}

void WelcomeBackDialog::WatchAdButtonPressed() {
  if (!_payoutDue) return;
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) return Pay(true);
  // Subscribed just before showing, so that videos closed earlier for other features pay nothing
  // here.
  AdsManager::OnRewardedVideoClosed.Add(this, &WelcomeBackDialog::VideoClosed);
  AdsManager::Instance->ShowRewardedVideo("WelcomeBack");
}

void WelcomeBackDialog::VideoClosed(bool rewarded) {
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  // A video closed without a reward leaves the payout due: the player can try again or collect the
  // single amount.
  if (rewarded) Pay(true);
}

void WelcomeBackDialog::CollectButtonPressed() { Pay(false); }

void WelcomeBackDialog::Pay(bool doubled) {
  // Clearing the flag before anything is credited makes a second press, or a video that closes
  // after collecting, return here.
  if (!std::exchange(_payoutDue, false)) return;
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  // Doubles the field itself, so the credited and the revealed amounts agree: 150 becomes 300 in
  // both.
  if (doubled) _amountGenerated *= 2;
  ResourceManager::Instance->ModifyResource("points", _amountGenerated, true);
  if (const auto offline = OfflineManager::Instance) offline->WelcomeBackCollected();
  OfflineManager::OnOfflineClaimed.Raise(_isFromPause);
  TopHud::Instance->DisableAllAutoUpdate();

  TransactionResultModel result;
  result.CustomResult["points"] = engine::Value(_amountGenerated);
  // Subscribed before the panel opens; `RefreshOffers` unsubscribes at once, so later reveals from
  // elsewhere do not trigger it.
  GlimmetRevealPanel::OnRevealClosed.Add(this, &WelcomeBackDialog::RefreshOffers);
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack);
}

void WelcomeBackDialog::RefreshOffers() {
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  OfferPopupsManager::OnCheckOfferPopups.Raise("workshop", true);
}

void WelcomeBackDialog::AdsFreeButtonPressed() { AdDialogButtons::OfferAdRemoval("panel_welcomeback_ad"); }

}  // namespace moonmill
