/*
 * Queues a tutorial while milestone 0 is complete but not yet claimed. The check runs once
 * everything has loaded and again whenever a task is collected; in the second case the request
 * waits until the reveal panel closes.
 */
#include "tutorials/chapters/TutorialTrigger_09.h"

#include "core/startup/DependencyManager.h"
#include "progression/ProgressionManager.h"
#include "progression/tasks/TasksManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "telemetry/abtests/AbTestManager.h"

namespace moonmill {

void TutorialTrigger_09::OnEnable() {
  ChapterTrigger::OnEnable();
  _whileEnabled.Add(DependencyManager::OnEverythingLoaded, this, [this] {
    if (IsWanted()) QueueStart(&IsWanted);
  });
  _whileEnabled.Add(TasksManager::OnTaskCollected, this, [this] {
    if (IsWanted())
      _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialTrigger_09::RevealClosed);
  });
}

bool TutorialTrigger_09::IsWanted() {
  const ProgressionManager& level = *ProgressionManager::Instance;
  return AbTestManager::Instance->MilestonesProgression() && level.IsMilestoneComplete(0) &&
         !level.IsMilestoneClaimed(0);
}

void TutorialTrigger_09::RevealClosed() {
  // Ends the wait that a collected task began, so later closings queue nothing until another task
  // is collected while the milestone is still unclaimed.
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  QueueStart(&IsWanted);
}

}  // namespace moonmill
