#pragma once

#include "drive/bot/Habits.h"
#include "drive/bot/Hand.h"

namespace drive {

// Whether a timed reward waits on the map, or a slot could hold a better decoration.
bool HasMapErrand(const Habits& habits);

// One gesture towards that, from the map or its decoration mode; false when there is none to make.
bool RunMapErrand(Hand& hand, const Habits& habits);

}  // namespace drive
