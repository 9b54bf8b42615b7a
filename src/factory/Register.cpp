#include "factory/Register.h"

#include "engine/scene/Component.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/GlimmetIdleUserManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceCost.h"
#include "factory/idle/ResourceManager.h"
#include "factory/idle/ResourceTransaction.h"
#include "factory/reset/LevelGoalDialog.h"
#include "factory/reset/LevelManager.h"
#include "factory/reset/SoftResetButton.h"
#include "factory/reset/SoftResetManager.h"

namespace moonmill {

void RegisterFactoryTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<IdleUserManager>();
  types.Components<GlimmetIdleUserManager>();
  types.Components<ResourceManager>();
  types.Components<GeneratorManager>();
  types.Components<SoftResetManager>();
  types.Components<SoftResetButton>();
  types.Components<LevelManager>();
  types.Components<LevelGoalDialog>();
  types.Kinds<ITransaction, ResourceTransaction>();
  types.Kinds<ICost, ResourceCost>();
}

}  // namespace moonmill
