#pragma once

#include "core/layout/LayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/calendar/CalendarModels.h"

namespace moonmill {

// One course: a card for each day, and the reward for claiming enough of them.
class CalendarCourseGridItem : public engine::Component {
 public:
  engine::Ref<moonmill::LayoutGroup> LayoutGroup;
  engine::Prefab CalendarRewardGridItemPrefab;
  engine::Ref<engine::SceneObject> CompletionRewardParent;
  engine::Ref<engine::Label> BaseCompletionRewardLabel;
  engine::Ref<engine::Label> VipCompletionRewardLabel;
  engine::Ref<engine::Button> ClaimCompletionRewardBtn;
  engine::Ref<engine::Label> ClaimCompletionRewardLabel;

  void Fields(engine::Archive& archive) override;

  // `courseNumer` is the course's position in its calendar.
  virtual void PopulateCourse(const CalendarCourseModel& courseModel, int32_t courseNumer);
  void ClaimCompletionReward();

 protected:
  // Keeps the course. False when its days cannot be laid out.
  bool TakeCourse(const CalendarCourseModel& courseModel, bool needsVipRewards);
  engine::SceneObject& AddDay(const engine::Prefab& card, engine::SceneObject& parent, int32_t courseNumer,
                              int32_t day) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowCompletionRewards();
  void RefreshCompletionButton();

  CalendarCourseModel _course;
};

}  // namespace moonmill
