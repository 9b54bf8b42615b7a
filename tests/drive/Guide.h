#pragma once

#include "drive/Finger.h"

namespace drive {

// Where the game asks for a tap now: under the tutorial's hand, or on whatever says "tap to continue".
// Nothing while it asks for none, or while something covers the place.
std::optional<engine::Vec2> GuidedTap();

}  // namespace drive
