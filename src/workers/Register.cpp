#include "workers/Register.h"

#include "workers/PocklesManager.h"
#include "workers/floor/PockleSkillGameplay.h"
#include "workers/floor/PockleUnlockAnimation.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void RegisterWorkersTypes(engine::Types& types) {
  types.Components<PockleUnlockAnimation>();
  types.Components<PocklesManager, ManagersSkillsManager, PockleSkillGameplay>();
}

}  // namespace moonmill
