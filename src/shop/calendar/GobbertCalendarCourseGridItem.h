#pragma once

#include "shop/calendar/CalendarCourseGridItem.h"

namespace moonmill {

// The game's course: the last day has a card and a place of its own, and there is no completion reward.
class GobbertCalendarCourseGridItem : public CalendarCourseGridItem {
 public:
  engine::Prefab LastRewardPrefab;
  engine::Ref<engine::SceneObject> LastRewardParent;

  void Fields(engine::Archive& archive) override;

  // Shows no days unless the course has a VIP reward, if only a null one, for each.
  void PopulateCourse(const CalendarCourseModel& courseModel, int32_t courseNumer) override;
};

}  // namespace moonmill
