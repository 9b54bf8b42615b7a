#include "progression/Register.h"

#include "engine/scene/Component.h"
#include "progression/ProgressionManager.h"
#include "progression/levelbar/PrestigeDialog.h"
#include "progression/levelbar/ProgressionBarDialog.h"
#include "progression/milestones/CurrentMilestoneProgressionBar.h"
#include "progression/milestones/MilestoneProgressBar.h"
#include "progression/milestones/MilestonesInfoDialog.h"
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
  types.Components<MilestonesInfoDialog, MilestoneInfoGridItem>();
  types.Components<GlimmetTasksManager, TaskBarDialog, TaskGridItem, QuestInfoDialog>();
  types.Kinds<ITaskModel, BottleTapTaskModel, GlimmetEatenTaskModel, GlimmetGeneratedTaskModel, FrenzyTaskModel>();
  types.Kinds<ITaskModel, UnlockGeneratorTaskModel, UpgradeGeneratorTaskModel, RankUpGeneratorTaskModel>();
  types.Kinds<ITaskModel, SpendPotionsTaskModel, UnlockPockleTaskModel, UpgradePockleTaskModel>();
  types.Kinds<ITaskModel, UpgradeManagersTaskModel, PromoteManagersTaskModel, ReachLevelManagersTaskModel>();
  types.Components<BottleTapTaskListener, GlimmetEatenTaskListener, GlimmetGeneratedTaskListener, FrenzyTaskListener>();
  types.Components<UnlockGeneratorTaskListener, UpgradeGeneratorTaskListener, RankUpGeneratorTaskListener>();
  types.Components<SpendPotionsTaskListener, UnlockPockleTaskListener, UpgradePockleTaskListener>();
  types.Components<UpgradeManagersTaskListener, PromoteManagersTaskListener, ReachLevelManagersTaskListener>();
}

}  // namespace moonmill
