/*
 * Overrides the service without ads for rewarded videos, interstitials and banners. The two
 * full-screen formats share `ShowOrLoad` and `Load` and differ only in the unit that `UnitOf`
 * picks.
 */
#pragma once

#include "ads/network/AdsService.h"
#include "data/settings/AdsConfiguration.h"
#include "services/ads/AdNetwork.h"

namespace moonmill {

// Drives the provided ad network, and turns its callbacks into the events of `AdsManager` for as long as it
// lives.
class ApplovinService : public AdsService {
 public:
  void Initialize(engine::Callback<> initializationFinished, const std::vector<int>& adTypes) override;
  bool IsAdAvailable(int adType, const std::string& placementId) const override;
  bool ShowInterstitial(const std::string& placementId) override {
    return ShowOrLoad(Format::Interstitial, placementId);
  }
  bool ShowVideoReward(const std::string& placementId) override {
    return ShowOrLoad(Format::Rewarded, placementId);
  }
  bool ShowBanner(int bannerType) override;
  void HideBanner(int bannerType) override;

 private:
  using Format = services::AdFormat;

  void ListenToNetwork();
  void RewardedVideoEnded(bool rewarded);
  bool ShowOrLoad(Format format, const std::string& placementId);
  void Load(Format format);
  // Every format but `Rewarded` gets the interstitial unit, so banners must pass `_bannerAdUnit`
  // themselves.
  const std::string& UnitOf(Format format) const {
    return format == Format::Rewarded ? _rewardedAdUnit : _interstitialAdUnit;
  }

  // Empty until `Initialize` finds an ads configuration; the show methods and `IsAdAvailable`
  // return false until then.
  std::optional<ApplovinAdsConfiguration> _applovinConfig;
  std::string _rewardedAdUnit;
  std::string _interstitialAdUnit;
  std::string _bannerAdUnit;
};

}  // namespace moonmill
