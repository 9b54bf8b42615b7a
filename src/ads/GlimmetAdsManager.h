#pragma once

#include "ads/AdsManager.h"

namespace moonmill {

// The game's one way to a rewarded video.
class GlimmetAdsManager : public AdsManager {
 public:
  static inline engine::Event<> OnAboutToShowAd;

  void SpendPockleAdsPotions(int amount);
};

}  // namespace moonmill
