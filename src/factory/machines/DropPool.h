#pragma once

#include "factory/machines/Drop.h"

namespace moonmill {

// Takes a piece from the gameplay pool, inactive. For a name that the pool lacks it warns and takes the
// default piece; without that too the result is empty.
engine::Ref<Drop> TakeDropFromPool(const std::string& dropName, engine::Ref<engine::SceneObject> parent);

}  // namespace moonmill
