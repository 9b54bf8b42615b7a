#pragma once

#include "progression/decorations/DecorationModel.h"

namespace moonmill {

// Ranks decorations for the picker, which lists the greatest first: those within reach, the rarest, A to Z.
struct DecorationModelComparer {
  // Below 0 when x is the lesser.
  static int Compare(const DecorationModel& x, const DecorationModel& y);
};

}  // namespace moonmill
