/*
 * Declares the single call that makes the shop's classes known to the registry.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterShopTypes(engine::Types& types);

}  // namespace moonmill
