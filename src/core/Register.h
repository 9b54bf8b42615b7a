/*
 * Declares the registration of the core classes, which RegisterTypes calls.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterCoreTypes(engine::Types& types);

}  // namespace moonmill
