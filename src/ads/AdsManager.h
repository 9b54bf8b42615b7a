#pragma once

#include "ads/AdTypes.h"
#include "ads/network/AdsService.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Shows ads through the ad service. For a rewarded video, subscribe to `OnRewardedVideoClosed`, call
// `ShowRewardedVideo`, and unsubscribe in the handler's first call.
class AdsManager : public LoadableSingleton<AdsManager> {
 public:
  static inline engine::Event<> OnInitializeCompleted;
  static inline engine::Event<> OnRewardedVideoLoaded;
  // These two give an error code.
  static inline engine::Event<std::string> OnRewardedVideoFailedToLoad;
  static inline engine::Event<std::string> OnRewardedVideoShowFailed;
  static inline engine::Event<> OnRewardedVideoShown;
  static inline engine::Event<> OnRewardedVideoClicked;
  // Ends every request with false, even one that showed nothing. A video that earned its reward raises true
  // first.
  static inline engine::Event<bool> OnRewardedVideoClosed;
  static inline engine::Event<> OnInterstitialFailedToLoad;
  static inline engine::Event<> OnInterstitialClosed;

  // For services that report more than the present one does.
  static inline engine::Event<double, std::string> OnRewardedVideoFinished;
  static inline engine::Event<> OnRewardedVideoExpired;
  static inline engine::Event<> OnInterstitialLoaded;
  static inline engine::Event<> OnInterstitialShown;
  static inline engine::Event<> OnInterstitialShowFailed;
  static inline engine::Event<> OnInterstitialClicked;
  static inline engine::Event<> OnInterstitialExpired;
  static inline engine::Event<int> OnBannerLoaded;
  static inline engine::Event<> OnBannerLoadFailed;
  static inline engine::Event<> OnBannerShown;
  static inline engine::Event<> OnBannerClicked;
  static inline engine::Event<> OnBannerExpired;

  void StartLoading() override;

  bool IsAdAvailable(int adType, const std::string& placementId) const;
  virtual void ShowInterstitial(const std::string& placementId);
  virtual void ShowRewardedVideo(const std::string& placementId);
  virtual void ShowBanner(int bannerType);
  virtual void HideBanner(int bannerType);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocus(bool hasFocus) override;

  virtual void InterstitialClosed();
  virtual void InterstitialClicked();
  virtual void InterstitialShown();
  virtual void RewardedVideoClicked();
  virtual void RewardedVideoClosed(bool finished);
  virtual void RewardedVideoShown();
  virtual void RewardedVideoFinished(double amount, const std::string& currency);
  virtual void RewardedVideoShowFailed(const std::string& error);

  // Asks for the video of `_placementId`, and closes the request at once when there is none.
  void RequestVideo();

  // Of the latest request.
  std::string _placementId;

 private:
  std::unique_ptr<AdsService> _adsService;
};

}  // namespace moonmill
