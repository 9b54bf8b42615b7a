#include "data/Register.h"

#include "engine/scene/Component.h"

namespace moonmill {

void RegisterDataTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
}

}  // namespace moonmill
