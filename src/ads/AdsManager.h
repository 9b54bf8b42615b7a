#pragma once

#include "ads/AdTypes.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Shows ads through the ad service.
class AdsManager : public LoadableSingleton<AdsManager> {
 public:
  // True when the video earned its reward.
  static inline engine::Event<bool> OnRewardedVideoClosed;
  static inline engine::Event<> OnRewardedVideoLoaded;

  bool IsAdAvailable(int adType, const std::string& placementId) const;
  // The outcome arrives as events.
  void ShowRewardedVideo(const std::string& placementId);
};

}  // namespace moonmill
