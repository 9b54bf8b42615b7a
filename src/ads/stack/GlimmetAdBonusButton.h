#pragma once

#include "ads/stack/WatchAdButton.h"

namespace moonmill {

// The watch button of the stack's dialog, which needs no video from a player with ad removal.
class GlimmetAdBonusButton : public WatchAdButton {
 public:
  void RefreshButton() override;
  bool WatchAd() override;
};

}  // namespace moonmill
