/*
 * Stands between the game and a single ad service. A request is tracked as started and passed to
 * the service; what becomes of it comes back through the class's static events, whose handlers
 * here track it under the remembered placement. The service exists from `StartLoading` until
 * `OnDestroy`. Outside that time no ad is available and requests to show one reach no service,
 * though a rewarded video is still answered with a close.
 */
#include "ads/AdsManager.h"

#include "ads/network/ApplovinService.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/scenes/DunmoreSceneManager.h"

namespace moonmill {

namespace {

void TrackAdAction(const char* adType, const std::string& placement, const char* actionType) {
  AnalyticsManager::Instance->TrackCustomEvent(
      "AdAction", {{"adType", adType}, {"adPlacement", placement}, {"actionType", actionType}});
}

}  // namespace

void AdsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  // The handlers are virtual, and a call through a member pointer still picks the override. A
  // subclass therefore changes the tracking by overriding them and must not subscribe again.
  OnInterstitialClosed.Add(this, &AdsManager::InterstitialClosed);
  OnInterstitialClicked.Add(this, &AdsManager::InterstitialClicked);
  OnInterstitialShown.Add(this, &AdsManager::InterstitialShown);
  OnRewardedVideoClicked.Add(this, &AdsManager::RewardedVideoClicked);
  OnRewardedVideoClosed.Add(this, &AdsManager::RewardedVideoClosed);
  OnRewardedVideoShown.Add(this, &AdsManager::RewardedVideoShown);
  OnRewardedVideoFinished.Add(this, &AdsManager::RewardedVideoFinished);
  OnRewardedVideoShowFailed.Add(this, &AdsManager::RewardedVideoShowFailed);
}

// The events are static and outlive this object, so each `Add` in `OnEnable` needs its `RemoveAll`
// here.
void AdsManager::OnDisable() {
  OnInterstitialClosed.RemoveAll(this);
  OnInterstitialClicked.RemoveAll(this);
  OnInterstitialShown.RemoveAll(this);
  OnRewardedVideoClicked.RemoveAll(this);
  OnRewardedVideoClosed.RemoveAll(this);
  OnRewardedVideoShown.RemoveAll(this);
  OnRewardedVideoFinished.RemoveAll(this);
  OnRewardedVideoShowFailed.RemoveAll(this);
}

void AdsManager::OnDestroy() {
  // The service is null when loading never began. That is only logged, since resetting an empty
  // pointer does nothing.
  if (!_adsService) LogHelper::LogError("AdsService IS NULL and trying to remove listeners");
  _adsService.reset();
}

void AdsManager::OnFocus(bool hasFocus) {
  if (_adsService) _adsService->OnFocus(hasFocus);
}

void AdsManager::StartLoading() {
  const auto finished = [this] {
    // Listeners hear of the initialization before this manager counts as loaded.
    OnInitializeCompleted.Raise();
    FinishedLoading(true);
    LogHelper::LogSdk("Ads Manager Finished Initialization");
  };
  // Stored before `Initialize` is called, so that `_adsService` is already set if the callback
  // runs during that call.
  _adsService = std::make_unique<ApplovinService>();
  _adsService->Initialize({this, finished}, {AdTypes::INTERSTITIAL, AdTypes::REWARDED_VIDEO});
}

bool AdsManager::IsAdAvailable(int adType, const std::string& placementId) const {
  return _adsService && _adsService->IsAdAvailable(adType, placementId);
}

void AdsManager::ShowInterstitial(const std::string& placementId) {
  // Kept for the handlers, as the shown, clicked and closed events carry no placement of their
  // own. There is room for one, so the next request replaces it.
  _placementId = placementId;
  TrackAdAction("Interstitial", placementId, "started");
  if (_adsService) _adsService->ShowInterstitial(placementId);
}

void AdsManager::ShowRewardedVideo(const std::string& placementId) {
  _placementId = placementId;
  TrackAdAction("RewardedVideo", placementId, "started");
  RequestVideo();
}

void AdsManager::RequestVideo() {
  // With no service, or when it returns false, the close is raised within this call. A caller
  // therefore has to subscribe before asking for the video.
  if (!_adsService || !_adsService->ShowVideoReward(_placementId)) OnRewardedVideoClosed.Raise(false);
}

void AdsManager::ShowBanner(int bannerType) {
  // A banner has no placement, so the active scene's name is tracked instead and `_placementId`
  // stays as it was.
  TrackAdAction("Banner", DunmoreSceneManager::GetActiveScene(), "started");
  if (_adsService) _adsService->ShowBanner(bannerType);
}

void AdsManager::HideBanner(int bannerType) {
  TrackAdAction("Banner", DunmoreSceneManager::GetActiveScene(), "closed");
  if (_adsService) _adsService->HideBanner(bannerType);
}

void AdsManager::InterstitialClosed() { TrackAdAction("Interstitial", _placementId, "closed"); }

void AdsManager::InterstitialClicked() { TrackAdAction("Interstitial", _placementId, "clicked"); }

void AdsManager::InterstitialShown() { TrackAdAction("Interstitial", _placementId, "shown"); }

void AdsManager::RewardedVideoClicked() { TrackAdAction("RewardedVideo", _placementId, "clicked"); }

void AdsManager::RewardedVideoShown() { TrackAdAction("RewardedVideo", _placementId, "shown"); }

void AdsManager::RewardedVideoFinished(double /*amount*/, const std::string& /*currency*/) {
  TrackAdAction("RewardedVideo", _placementId, "finished");
}

// Runs for each raise of the event: a video that earned its reward is tracked as closed twice,
// first with result true and then with false.
void AdsManager::RewardedVideoClosed(bool finished) {
  AnalyticsManager::Instance->TrackCustomEvent("AdAction", {{"adType", "RewardedVideo"},
                                                            {"actionType", "closed"},
                                                            {"adPlacement", _placementId},
                                                            {"result", finished}});
}

void AdsManager::RewardedVideoShowFailed(const std::string& error) {
  AnalyticsManager::Instance->TrackCustomEvent("AdAction", {{"adType", "RewardedVideo"},
                                                            {"adPlacement", _placementId},
                                                            {"actionType", "failed"},
                                                            {"error", error}});
}

}  // namespace moonmill
