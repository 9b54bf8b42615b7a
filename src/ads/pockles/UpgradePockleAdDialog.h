#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Offers a Pockle level for a video.
class UpgradePockleAdDialog : public engine::Component {
 public:
  void InitializeUpgradePockleAd(const std::string& pockleId);
};

}  // namespace moonmill
