/*
 * Keeps a watch button and its optional timer in step with AdBonusManager, and credits a video
 * once it closes with a true result. Setup waits until the bonus data is loaded and then runs
 * once. After that, WatchAd shows the video, AdClosed takes its result, and GiveBonus stacks it
 * and refreshes the button.
 */
#include "ads/stack/WatchAdButton.h"

#include "ads/AdsManager.h"
#include "ads/stack/AdBonusManager.h"
#include "core/startup/DependencyManager.h"

namespace moonmill {

void WatchAdButton::Fields(engine::Archive& archive) {
  archive("Placement", Placement);
  archive("WatchButton", WatchButton);
  archive("Timer", Timer);
  archive.Action("WatchAdAction", &WatchAdButton::WatchAdAction);
}

void WatchAdButton::OnEnable() {
  // Enabling again after setup does nothing; enabling again before it resumes the wait that
  // OnDisable dropped.
  if (_initialized) return;
  if (AdBonusManager::Instance && AdBonusManager::Instance->IsLoaded) return Initialize();
  DependencyManager::OnEverythingLoaded.Add(this, &WatchAdButton::Initialize);
}

void WatchAdButton::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void WatchAdButton::Initialize() {
  _initialized = true;
  RefreshButton();
  AdBonusManager::OnAdUnstacked.Add(this, &WatchAdButton::RefreshButton);
}

void WatchAdButton::RefreshButton() {
  WatchButton->Interactable = AdBonusManager::Instance->CanWatchMoreAds();
  if (Timer) Timer->StartTimer(AdBonusManager::Instance->GetBonusTimeRemaining());
}

bool WatchAdButton::WatchAd() {
  if (!AdsManager::Instance->IsAdAvailable(AdTypes::REWARDED_VIDEO, Placement)) return false;
  // Listens only from here until AdClosed, so that a video started elsewhere does not pay out
  // through this button.
  AdsManager::OnRewardedVideoClosed.Add(this, &WatchAdButton::AdClosed);
  AdsManager::Instance->ShowRewardedVideo(Placement);
  return true;
}

void WatchAdButton::AdClosed(bool result) {
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  if (result) GiveBonus();
}

void WatchAdButton::GiveBonus() {
  AdBonusManager::Instance->AdWatched();
  RefreshButton();
}

}  // namespace moonmill
