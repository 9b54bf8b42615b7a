/*
 * Passes the component classes of the workers code to the engine's type registry in one call. The
 * managers are named first, then the floor, card, dialog and badge components, in batches of
 * related classes. Plain data such as `PocklesModel` is not a component and has no place here.
 */
#include "workers/Register.h"

#include "workers/PocklesManager.h"
#include "workers/badges/GridItemPockleNotificationHandler.h"
#include "workers/badges/NewPockleDotNotification.h"
#include "workers/badges/PockleBadges.h"
#include "workers/cards/ManagerGridItem.h"
#include "workers/cards/ManagerSelection.h"
#include "workers/cards/PockleBonusGridItem.h"
#include "workers/cards/PockleGridItem.h"
#include "workers/cards/PockleIconGridItem.h"
#include "workers/cards/PockleUpgradeArrow.h"
#include "workers/dialog/PocklesDialog.h"
#include "workers/dialog/PocklesUpgradePointerIndicator.h"
#include "workers/floor/ManagerSkillVfx.h"
#include "workers/floor/OpenPocklesDialog.h"
#include "workers/floor/PockleSkillGameplay.h"
#include "workers/floor/PockleUnlockAnimation.h"
#include "workers/floor/PockleUnlockedFloatingTextHandler.h"
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"
#include "workers/floor/WorkshopPockleNotificationHandler.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

// Each class is a template argument, so its header must be among the includes above.
void RegisterWorkersTypes(engine::Types& types) {
  types.Components<PocklesManager, ManagersSkillsManager>();
  types.Components<PockleSkillGameplay, ManagerSkillVfx, OpenPocklesDialog>();
  types.Components<PockleUnlockAnimation, PockleUnlockedGeneratorAnimation,
                   PockleUnlockedFloatingTextHandler>();
  types.Components<ManagerGridItem, ManagerSelection, PockleIconGridItem, PockleGridItem>();
  types.Components<PockleBonusGridItem, PockleUpgradeArrow>();
  types.Components<PocklesDialog, PocklesUpgradePointerIndicator>();
  // `PockleBadgeHandler` is only a base and is not listed; the handlers that are put to use are.
  types.Components<GridItemPockleNotificationHandler, WorkshopPockleNotificationHandler,
                   NewPockleDotNotification>();
  // `PockleBadge` is abstract, so its concrete badges are named one by one. A handler refers to
  // them through its `Notifications` list.
  types.Components<NewPockleGridItemNotification, SelectedPockleGridItemNotification>();
  types.Components<PromotePockleGridItemNotification, LevelUpPockleGridItemNotification>();
  types.Components<SwitchPockleWorkshopNotification, PromotePockleWorkshopNotification>();
  types.Components<LevelUpPockleWorkshopNotification>();
}

}  // namespace moonmill
