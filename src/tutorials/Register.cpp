#include "tutorials/Register.h"

#include "engine/scene/Component.h"

namespace moonmill {

void RegisterTutorialsTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
}

}  // namespace moonmill
