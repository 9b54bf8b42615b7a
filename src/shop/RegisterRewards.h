#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

// The reveal panels and their boxes, the calendar and the welcome-back dialog.
void RegisterRewardTypes(engine::Types& types);

}  // namespace moonmill
