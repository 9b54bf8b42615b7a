#pragma once

#include "engine/ui/Image.h"
#include "shop/calendar/CalendarRewardGridItem.h"

namespace moonmill {

// The game's day: any unclaimed one up to the active day pays, through the reveal panel. Every part is
// optional.
class GobbertCalendarRewardGridItem : public CalendarRewardGridItem {
 public:
  engine::Ref<engine::SceneObject> LockedIcon;
  engine::Ref<engine::SceneObject> ClaimedIcon;
  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<engine::Image> RewardBackground;
  // Marks a day that can be claimed.
  engine::Ref<engine::SceneObject> Border;
  engine::Ref<engine::Label> ClaimedStatusLabel;
  engine::Ref<engine::Label> DayLabel;

  void Fields(engine::Archive& archive) override;

 private:
  void PopulateRewardsFields() override;
  void ClaimReward() override;
  void ShowAsClaimed() override { ShowState(true, false); }

  void ShowState(bool claimed, bool locked);
};

}  // namespace moonmill
