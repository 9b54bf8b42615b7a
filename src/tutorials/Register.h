/*
 * Declares the call that enters the tutorial types in a table.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterTutorialsTypes(engine::Types& types);

}  // namespace moonmill
