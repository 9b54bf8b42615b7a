#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Runs the cycle of the pedlar's offers.
class AdhocAdManager : public LoadableSingleton<AdhocAdManager> {
 public:
  // The pedlar has arrived and takes taps.
  static inline engine::Event<> OnAdhocAdShown;
  // With whether the offer was taken.
  static inline engine::Event<bool> OnAdhocAdReadyToBeHidden;

  // Shows the current level's offer of that id now. It stays until it is taken.
  void SetSpecificAd(const std::string& adId);
};

}  // namespace moonmill
