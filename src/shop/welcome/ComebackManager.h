#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A marker without behaviour: `OfflineManager` and `WelcomeBackDialog` greet the returning player.
class ComebackManager : public engine::Component {};

}  // namespace moonmill
