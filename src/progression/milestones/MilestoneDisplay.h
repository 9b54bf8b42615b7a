#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace moonmill {

// What the milestone bar and the rows of the milestones dialog show alike.
struct MilestoneDisplay {
  // Tasks collected towards this milestone out of its own requirement: "2/4".
  static std::string ProgressText(int milestoneIndex);
  // Warns, and leaves the picture, for a milestone without a reward.
  static void ShowReward(engine::Ref<engine::Image> image, int milestoneIndex);
};

}  // namespace moonmill
