/*
 * Sets up a segmented bar for a level and feeds it the number of milestones still open. Initialize
 * must succeed first, because it stores the goal without which Refresh does nothing.
 */
#include "progression/milestones/MilestoneProgressBar.h"

#include "data/errors/ErrorReportManager.h"
#include "engine/text/Strings.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

void MilestoneProgressBar::Fields(engine::Archive& archive) {
  archive("Segments", Segments);
  archive("ProgressBar", ProgressBar);
  archive("HorizontalLG", HorizontalLG);
}

void MilestoneProgressBar::Initialize(int milestonesToComplete) {
  if (Segments.empty()) {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        "Unable to initalize the milestone progression bar. Null instance reference");
    return;
  }
  // Fewer segments than milestones could not show the level, so the call stops before _goal and
  // the segments are touched.
  if (std::ssize(Segments) < milestonesToComplete) {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        engine::Format(
            "Unable to initalize the milestone progression bar. Invalid amount of milestos to complete {0}",
            milestonesToComplete));
    return;
  }
  _goal = ProgressionManager::Instance->GetMilestonesNeededToCompleteThisLevel();
  int index = 0;
  for (const auto& segment : Segments) {
    // The index advances only for segments that exist. With 3 milestones and an empty second slot,
    // the first, third and fourth slots are switched on.
    if (segment) segment->SetActive(index++ < milestonesToComplete);
  }
  HorizontalLG->Rebuild();
}

void MilestoneProgressBar::Refresh(bool animate) {
  if (_goal == 0) return;
  // Passes what remains: with a goal of 5 and 2 completed, the bar stands at 3 of 5.
  ProgressBar->UpdateValues(_goal - ProgressionManager::Instance->GetMilestonesCompletedInThisLevel(), _goal,
                            animate, true);
}

}  // namespace moonmill
