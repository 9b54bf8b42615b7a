/*
 * Declares the call that registers the data layer's scene and configuration classes.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterDataTypes(engine::Types& types);

}  // namespace moonmill
