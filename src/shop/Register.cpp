#include "shop/Register.h"

#include "engine/scene/Component.h"
#include "shop/RegisterRewards.h"
#include "shop/catalogue/TimewarpTransaction.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void RegisterShopTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
  types.Components<LimitedTimeEventsManager>();
  types.Kinds<ITransaction, TimewarpTransaction>();
  RegisterRewardTypes(types);
}

}  // namespace moonmill
