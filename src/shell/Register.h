/*
 * Declares the function that registers the shell's types with the engine.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterShellTypes(engine::Types& types);

}  // namespace moonmill
