#include "telemetry/Register.h"

#include "engine/scene/Component.h"
#include "telemetry/abtests/AbTestManager.h"

namespace moonmill {

void RegisterTelemetryTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<AbTestManager>();
}

}  // namespace moonmill
