#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A balance on the screen that can count up to the real one.
class ILabelAnimated {
 public:
  virtual ~ILabelAnimated() = default;

  virtual void UpdateLabelAnimated(float duration, float delay) = 0;
};

}  // namespace moonmill
