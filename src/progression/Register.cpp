/*
 * Makes the progression classes known to the engine's type registry. Components are listed by
 * themselves, while task models are listed as kinds of ITaskModel. The function keeps no state of
 * its own; all that it does goes into the registry passed in. The lines are grouped by feature:
 * levels and milestones, tasks, the map, appointments and decorations.
 */
#include "progression/Register.h"

#include "engine/scene/Component.h"
#include "progression/ProgressionManager.h"
#include "progression/appointments/CollectMapAppointmentButton.h"
#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/appointments/MapSpecialBuilding.h"
#include "progression/buildings/BuildingGum.h"
#include "progression/decorations/ChangeDecorationConfirmationDialogGridItem.h"
#include "progression/decorations/DecorationGridItem.h"
#include "progression/decorations/DecorationsDialog.h"
#include "progression/decorations/DecorationsManager.h"
#include "progression/levelbar/PrestigeDialog.h"
#include "progression/levelbar/ProgressionBarDialog.h"
#include "progression/map/GobbertMap.h"
#include "progression/map/GobbertMapPath.h"
#include "progression/map/MapBlockProgression.h"
#include "progression/map/MapDialog.h"
#include "progression/map/MapFlowManager.h"
#include "progression/map/MapPanAndZoom.h"
#include "progression/map/MapRaycastBlocker.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "progression/map/Workplace.h"
#include "progression/mapeffects/LevelClearedFloatingText.h"
#include "progression/mapeffects/MapParticles.h"
#include "progression/mapeffects/MapParticlesHandler.h"
#include "progression/milestones/CurrentMilestoneProgressionBar.h"
#include "progression/milestones/MilestoneProgressBar.h"
#include "progression/milestones/MilestonesInfoDialog.h"
#include "progression/taskbar/OneHintAtATime.h"
#include "progression/taskbar/QuestInfoDialog.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/taskbar/TaskGridItem.h"
#include "progression/tasks/GlimmetTasksManager.h"
#include "progression/tasktypes/FloorTaskListeners.h"
#include "progression/tasktypes/GeneratorTaskListeners.h"
#include "progression/tasktypes/PockleTaskListeners.h"

namespace moonmill {

void RegisterProgressionTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<ProgressionManager, ProgressionBarDialog, PrestigeDialog>();
  types.Components<CurrentMilestoneProgressionBar, MilestoneProgressBar>();
  // MilestoneInfoGridItem has no include under its own name and comes in through another header,
  // as do several of the map classes below.
  types.Components<MilestonesInfoDialog, MilestoneInfoGridItem>();
  // The manager goes by GlimmetTasksManager here, although ProgressionManager reaches the tasks
  // through TasksManager.
  types.Components<GlimmetTasksManager, TaskBarDialog, TaskGridItem, QuestInfoDialog, OneHintAtATime>();
  // The interface comes first and its concrete models follow. The same interface heads the next
  // three calls as well, so the models are spread over four calls that add to one family.
  types.Kinds<ITaskModel, BottleTapTaskModel, GlimmetEatenTaskModel, GlimmetGeneratedTaskModel,
              FrenzyTaskModel>();
  types.Kinds<ITaskModel, UnlockGeneratorTaskModel, UpgradeGeneratorTaskModel, RankUpGeneratorTaskModel>();
  types.Kinds<ITaskModel, SpendPotionsTaskModel, UnlockPockleTaskModel, UpgradePockleTaskModel>();
  types.Kinds<ITaskModel, UpgradeManagersTaskModel, PromoteManagersTaskModel, ReachLevelManagersTaskModel>();
  // Each task model above has a listener here with the same stem, as BottleTapTaskModel has
  // BottleTapTaskListener. A new task type that follows this pattern needs an entry in both
  // groups.
  types.Components<BottleTapTaskListener, GlimmetEatenTaskListener, GlimmetGeneratedTaskListener,
                   FrenzyTaskListener>();
  types.Components<UnlockGeneratorTaskListener, UpgradeGeneratorTaskListener, RankUpGeneratorTaskListener>();
  types.Components<SpendPotionsTaskListener, UnlockPockleTaskListener, UpgradePockleTaskListener>();
  types
      .Components<UpgradeManagersTaskListener, PromoteManagersTaskListener, ReachLevelManagersTaskListener>();
  types.Components<MapDialog, MapFlowManager, MapPanAndZoom, MapRaycastBlocker, MapBlockProgression>();
  types.Components<MapAccessory, MapBuilding, MapMainBuilding, BuildingStroke, BuildingGum>();
  types.Components<ShowMapAnimationSequence, GobbertMap, GobbertMapPath, Workplace>();
  types.Components<MapParticlesHandler, LevelClearedFloatingText, LevelCurrentParticles>();
  types.Components<LevelClearedParticles, LevelUnlockParticles, MapFireworkParticle>();
  types.Components<MapAppointmentsManager, MapGenerator, MapSpecialGenerator, MapSpecialBuilding>();
  // The special button derives from the plain one but overrides how a click is answered, so it has
  // an entry of its own.
  types.Components<CollectMapAppointmentButton, CollectSpecialMapAppointmentButton>();
  types.Components<DecorationsManager, MapDecoration, BuildingDecorationButton, DecorationsDialog>();
  types.Components<DecorationGridItem, DecorationGridItemNotificationDot>();
  // Like the other types, this one is a template argument and needs its header included above.
  types.Components<ChangeDecorationConfirmationDialogGridItem>();
}

}  // namespace moonmill
