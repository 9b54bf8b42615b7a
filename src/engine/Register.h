/*
 * Declares the one call that enters the engine's types in a registry.
 */
#pragma once

#include "engine/serial/Types.h"

namespace engine {

void RegisterEngineTypes(Types& types);

}  // namespace engine
