#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Shows ads through the ad service.
class AdsManager : public LoadableSingleton<AdsManager> {
 public:
  // True when the video earned its reward.
  static inline engine::Event<bool> OnRewardedVideoClosed;
};

}  // namespace moonmill
