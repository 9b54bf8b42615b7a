#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// A timed production bonus that videos stack up.
class AdBonusManager : public LoadableSingleton<AdBonusManager> {
 public:
  static inline engine::Event<> OnAdStacked;
  static inline engine::Event<> OnAdUnstacked;

  bool IsAdBonusActive() const;
  // In server seconds.
  int64_t GetBonusExpirationTime() const;
  int GetAmountStackedAds() const;
  float GetAdBonusMultiplier() const;
};

}  // namespace moonmill
