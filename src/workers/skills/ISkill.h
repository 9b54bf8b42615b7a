#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A Pockle's skill while it runs on a generator.
class ISkill {
 public:
  virtual ~ISkill() = default;

  float GetMultiplier() const;
};

}  // namespace moonmill
