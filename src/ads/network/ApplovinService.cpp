/*
 * Puts a mediation network behind the ads service interface. `Initialize` hooks up the callbacks,
 * reads the ad units and loads ads ahead; a show then uses a loaded ad, and its end requests the
 * next one. Results travel back as static events of `AdsManager`, not as return values. Without an
 * ads configuration the service still finishes its start, but reports no ads and refuses to show
 * them.
 */
#include "ads/network/ApplovinService.h"

#include "ads/AdsManager.h"
#include "core/configuration/SdkConfiguration.h"
#include "core/configuration/SdkManager.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

namespace {

services::AdNetwork& Network() { return engine::Use<services::AdNetwork>(); }

bool IsBanner(int adType) { return adType == AdTypes::BANNER_BOTTOM || adType == AdTypes::BANNER_TOP; }

}  // namespace

void ApplovinService::Initialize(engine::Callback<> initializationFinished, const std::vector<int>& adTypes) {
  // Listeners go in before the network starts or loads anything, so that no early answer is lost.
  ListenToNetwork();
  if (const auto ads = SdkManager::Instance->Configuration->AdsConfiguration) {
    _applovinConfig = ads->ApplovingAdsConfiguration;
    _rewardedAdUnit = _applovinConfig->AndroidRewardedVideoAdUnitId;
    _interstitialAdUnit = _applovinConfig->AndroidInterstitialAdUnitId;
    _bannerAdUnit = _applovinConfig->AndroidBannerAdUnitId;

    Network().Initialize(_applovinConfig->AppKey);
    if (_applovinConfig->DebugIntegration)
      Network().OnInitialized.Add(this, [] { Network().ShowDebugger(); });
    // Only the requested formats are loaded ahead; another one is first loaded when a show finds
    // it not ready.
    if (std::ranges::count(adTypes, AdTypes::INTERSTITIAL) > 0) Load(Format::Interstitial);
    if (std::ranges::count(adTypes, AdTypes::REWARDED_VIDEO) > 0) Load(Format::Rewarded);
  }
  // Reports the end of the setup calls, not that the network is ready or an ad is loaded.
  initializationFinished();
}

void ApplovinService::ListenToNetwork() {
  services::AdCallbacks& interstitial = Network().Interstitial;
  // A failed load is only reported. The next `ShowOrLoad` that finds nothing ready asks again.
  interstitial.OnLoadFailed.Add(this, [] { AdsManager::OnInterstitialFailedToLoad.Raise(); });
  interstitial.OnHidden.Add(this, [this] {
    AdsManager::OnInterstitialClosed.Raise();
    Load(Format::Interstitial);
  });

  services::AdCallbacks& rewarded = Network().Rewarded;
  rewarded.OnLoaded.Add(this, [] { AdsManager::OnRewardedVideoLoaded.Raise(); });
  rewarded.OnLoadFailed.Add(
      this, [](int code) { AdsManager::OnRewardedVideoFailedToLoad.Raise(std::to_string(code)); });
  rewarded.OnDisplayed.Add(this, [] { AdsManager::OnRewardedVideoShown.Raise(); });
  rewarded.OnClicked.Add(this, [] { AdsManager::OnRewardedVideoClicked.Raise(); });
  rewarded.OnRewardReceived.Add(this, [this] { RewardedVideoEnded(true); });
  rewarded.OnHidden.Add(this, [this] { RewardedVideoEnded(false); });
  // A failed display also counts as a close without reward, so whoever waits for the close, such
  // as `WatchAdDialog`, gets an answer.
  rewarded.OnDisplayFailed.Add(this, [this](int code) {
    AdsManager::OnRewardedVideoShowFailed.Raise(std::to_string(code));
    RewardedVideoEnded(false);
  });
}

void ApplovinService::RewardedVideoEnded(bool rewarded) {
  // Raised first: the handlers must have granted the reward before the save below can contain it.
  AdsManager::OnRewardedVideoClosed.Raise(rewarded);
  // The player has sat through a video for what its handlers granted: that must not wait for the periodic
  // save.
  if (rewarded) PlayerManager::Instance->SaveLocalFile();
  Load(Format::Rewarded);
}

void ApplovinService::Load(Format format) {
  // A format without a unit id is never requested.
  if (!UnitOf(format).empty()) Network().Load(format, UnitOf(format));
}

// Videos and interstitials must be loaded, while a banner counts as available once there is a
// configuration. Unknown types are not available.
bool ApplovinService::IsAdAvailable(int adType, const std::string& /*placementId*/) const {
  if (!_applovinConfig) return false;
  if (adType == AdTypes::INTERSTITIAL) return Network().IsReady(Format::Interstitial, _interstitialAdUnit);
  if (adType == AdTypes::REWARDED_VIDEO) return Network().IsReady(Format::Rewarded, _rewardedAdUnit);
  return IsBanner(adType);
}

// True means that the show was requested; a display failure comes later by callback. If nothing is
// ready, this call returns false but starts a load, so a later call can succeed.
bool ApplovinService::ShowOrLoad(Format format, const std::string& placementId) {
  if (!_applovinConfig) return false;
  if (!Network().IsReady(format, UnitOf(format))) {
    Load(format);
    return false;
  }
  Network().Show(format, UnitOf(format), placementId);
  return true;
}

bool ApplovinService::ShowBanner(int bannerType) {
  if (!_applovinConfig || !IsBanner(bannerType)) return false;
  using Position = services::BannerPosition;
  Network().CreateBanner(_bannerAdUnit,
                         bannerType == AdTypes::BANNER_TOP ? Position::TopCenter : Position::BottomCenter);
  return true;
}

// Both positions use the same unit, so the type makes no difference here.
void ApplovinService::HideBanner(int /*bannerType*/) { Network().HideBanner(_bannerAdUnit); }

}  // namespace moonmill
