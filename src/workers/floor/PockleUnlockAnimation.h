#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// On a machine's Pockle: plays its arrival.
class PockleUnlockAnimation : public engine::Component {};

}  // namespace moonmill
