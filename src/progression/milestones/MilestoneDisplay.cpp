/*
 * Turns a milestone index into what the interface shows of it: a progress text and a reward
 * picture. Both are read from ProgressionManager at each call and nothing is stored, so callers
 * must call again after progress changes.
 */
#include "progression/milestones/MilestoneDisplay.h"

#include <algorithm>

#include "data/errors/ErrorReportManager.h"
#include "data/sprites/SpriteManagerExtension.h"
#include "engine/text/Strings.h"
#include "progression/LoadIcon.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

// The goal minus the tasks left, held between 0 and the goal. For a goal of 4, 2 tasks left give
// "2/4", 6 left would be -2 and show "0/4", and -1 left would be 5 and show "4/4".
std::string MilestoneDisplay::ProgressText(int milestoneIndex) {
  const int goal = ProgressionManager::Instance->GetTaskGoalForMilestone(milestoneIndex);
  const int left = ProgressionManager::Instance->GetTaskLeftToCompleteMilestone(milestoneIndex);
  return engine::Format("{0}/{1}", std::max(0, std::min(goal - left, goal)), goal);
}

void MilestoneDisplay::ShowReward(engine::Ref<engine::Image> image, int milestoneIndex) {
  if (const auto reward = ProgressionManager::Instance->TryGetMilestoneReward(milestoneIndex)) {
    LoadIcon(image, SpriteManagerExtension::GetMilestoneRewardIcon(reward.get()));
    return;
  }
  ErrorReportManagerExtension::LogWarning(
      ErrorReportManager::Instance,
      "Unable to  set the reward sprite. Fail trying to get the milestone reward");
}

}  // namespace moonmill
