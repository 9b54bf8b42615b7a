/*
 * Queues a tutorial at the first close of the reveal panel that finds milestone 3 both complete
 * and claimed.
 */
#include "tutorials/chapters/TutorialTrigger_10.h"

#include "progression/ProgressionManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "telemetry/abtests/AbTestManager.h"

namespace moonmill {

void TutorialTrigger_10::OnEnable() {
  ChapterTrigger::OnEnable();
  _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialTrigger_10::RevealClosed);
}

bool TutorialTrigger_10::IsWanted() {
  const ProgressionManager& level = *ProgressionManager::Instance;
  return AbTestManager::Instance->MilestonesProgression() && level.IsMilestoneComplete(3) &&
         level.IsMilestoneClaimed(3);
}

void TutorialTrigger_10::RevealClosed() {
  if (!IsWanted()) return;
  // Reached only when the check passes: earlier closings keep the subscription, and this one ends
  // it so that the request isn't queued again.
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  QueueStart(&IsWanted);
}

}  // namespace moonmill
