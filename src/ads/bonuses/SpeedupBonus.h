#pragma once

#include "engine/Kernel.h"

namespace moonmill {

class SpeedupBonus {
 public:
  // For the production bonus too.
  static inline engine::Event<> OnSpeedBonusApplied;
  static inline engine::Event<> OnSpeedBonusRemoved;
};

}  // namespace moonmill
