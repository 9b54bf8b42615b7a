/*
 * Declares the single call that registers the workers components with `Types`.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterWorkersTypes(engine::Types& types);

}  // namespace moonmill
