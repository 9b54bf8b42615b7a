#include "shop/Register.h"

#include "engine/scene/Component.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void RegisterShopTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
  types.Components<LimitedTimeEventsManager>();
}

}  // namespace moonmill
