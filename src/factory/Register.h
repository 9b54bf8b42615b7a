/*
 * Declares the one call that enters the factory's classes in Types.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterFactoryTypes(engine::Types& types);

}  // namespace moonmill
