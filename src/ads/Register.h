/*
 * Declares the function that enters the ad classes in a type registry.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterAdsTypes(engine::Types& types);

}  // namespace moonmill
