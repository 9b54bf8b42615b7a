#pragma once

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"

namespace moonmill {

// Shows each newly unlocked Pockle arriving at its machine, once.
class PockleUnlockedGeneratorAnimation : public Singleton<PockleUnlockedGeneratorAnimation> {
 public:
  static inline engine::Event<> OnAnimationComplete;

  bool IsAnimationPendingForPockle(const std::string& pockleId);
};

}  // namespace moonmill
