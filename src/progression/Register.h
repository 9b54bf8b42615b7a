/*
 * Declares the single entry point for registering the progression types.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterProgressionTypes(engine::Types& types);

}  // namespace moonmill
