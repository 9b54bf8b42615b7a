#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Marks the level-advance button, so that a cheat can find it.
class AdvanceLevelStub : public engine::Component {};

}  // namespace moonmill
