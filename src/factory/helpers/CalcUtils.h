#pragma once

#include "engine/Kernel.h"

namespace moonmill {

class CalcUtils {
 public:
  // "0" below 1; then two decimals at most, cut off, and a unit: K, M, B, T, aa, ab...
  static std::string FormatNumber(double value);
};

}  // namespace moonmill
