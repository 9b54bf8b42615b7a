#pragma once

#include "data/transactions/ITransaction.h"
#include "engine/Kernel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace moonmill {

// One day of the calendar. Only the active day can be claimed, and it pays without a reveal.
class CalendarRewardGridItem : public engine::Component {
 public:
  // The player flag that adds the VIP rewards.
  static constexpr const char* VipFlag = "VIP_CALENDAR";

  engine::Ref<engine::Button> ClaimRewardButton;
  engine::Ref<engine::Label> BaseRewardLabel;
  engine::Ref<engine::Label> VipRewardLabel;
  engine::Ref<engine::SceneObject> ClaimedOverlay;
  engine::Ref<engine::SceneObject> MissedOverlay;

  void Fields(engine::Archive& archive) override;

  virtual void PopulateCalendarGridItem(std::shared_ptr<ITransaction> baseReward,
                                        std::shared_ptr<ITransaction> vipReward, int32_t calendarDay);

  // Writes a currency reward as its icon and amount; any other leaves the label as it is.
  static void ShowCurrency(engine::Ref<engine::Label> label, const ITransaction* reward);

 protected:
  virtual void PopulateRewardsFields();
  virtual void ClaimReward();
  // This card's day has just been claimed.
  virtual void ShowAsClaimed();

  std::shared_ptr<ITransaction> _baseReward;
  int32_t _calendarDay = -1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void DayClaimed(int32_t day);

  std::shared_ptr<ITransaction> _vipReward;
};

}  // namespace moonmill
