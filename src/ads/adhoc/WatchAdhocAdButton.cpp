/*
 * Writes the offer on the button whenever one becomes ready, and passes a tap on to the manager.
 * The manager sets its current bonus before it raises the event, so the label can read icon and
 * text from there.
 */
#include "ads/adhoc/WatchAdhocAdButton.h"

#include "ads/adhoc/AdhocAdManager.h"
#include "progression/TutorialGate.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

void WatchAdhocAdButton::Fields(engine::Archive& archive) {
  archive("ScreenLabel", ScreenLabel);
  archive("PlacementId", PlacementId);
  archive.Action("WatchAdhoc", &WatchAdhocAdButton::WatchAdhoc);
}

void WatchAdhocAdButton::OnEnable() {
  AdhocAdManager::OnAdhocAdReadyToBeShown.Add(this, &WatchAdhocAdButton::SetLabel);
}

void WatchAdhocAdButton::OnDisable() { AdhocAdManager::OnAdhocAdReadyToBeShown.RemoveAll(this); }

void WatchAdhocAdButton::WatchAdhoc() {
  if (GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP) return;
  // Until the ads tutorial is completed, a tap counts only during its stage "05_02".
  if (!TutorialGate::IsCompleted(TutorialGate::Ads) && !TutorialGate::IsStageRunning("05_02")) return;
  AdhocAdManager::Instance->WatchAdhocAd(PlacementId);
}

void WatchAdhocAdButton::SetLabel(bool isFree) {
  const AdhocAdManager& offers = *AdhocAdManager::Instance;
  const std::string icon = offers.TryGetCurrentAdBonusRewardIconName();
  // A free offer shows its icon but no amount; a paid one puts the ads sprite before both.
  ScreenLabel->SetText(isFree ? " FREE<size=120%><sprite name=" + icon + ">"
                              : "<sprite name=ads></voffset><space=-10px><sprite name=" + icon + ">" +
                                    offers.TryGetCurrentAdBonusRewardText());
}

}  // namespace moonmill
