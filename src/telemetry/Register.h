/*
 * Declares the one call that registers the telemetry module's types.
 */
#pragma once

#include "engine/serial/Types.h"

namespace moonmill {

void RegisterTelemetryTypes(engine::Types& types);

}  // namespace moonmill
