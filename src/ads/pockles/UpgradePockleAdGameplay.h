#pragma once

#include "engine/Kernel.h"
#include "factory/effects/Rotate.h"

namespace moonmill {

// The button beside a machine that upgrades its Pockle for a video.
class UpgradePockleAdGameplay : public engine::Component {
 public:
  void InitializeUpgradePockleWithAd(const std::string& pockleId, const std::string& generatorName,
                                     engine::Callback<> onStateChange);
  // Turns the button to its machine's side.
  void Rotate();
};

}  // namespace moonmill
