#pragma once

#include "ads/stack/AdBonusManager.h"

namespace moonmill {

// The game's stack, with a bonus of its own for each step.
class GlimmetAdBonusManager : public AdBonusManager {
 public:
  static inline engine::Event<> OnAdBonusRemove;
};

}  // namespace moonmill
