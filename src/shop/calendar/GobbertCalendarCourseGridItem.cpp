/*
 * Fills a course with its day cards, setting the last day apart from the others.
 */
#include "shop/calendar/GobbertCalendarCourseGridItem.h"

namespace moonmill {

void GobbertCalendarCourseGridItem::Fields(engine::Archive& archive) {
  CalendarCourseGridItem::Fields(archive);
  archive("LastRewardPrefab", LastRewardPrefab);
  archive("LastRewardParent", LastRewardParent);
}

void GobbertCalendarCourseGridItem::PopulateCourse(const CalendarCourseModel& courseModel,
                                                   int32_t courseNumer) {
  if (!TakeCourse(courseModel, true)) return;
  const int32_t last = courseModel.CourseLenght() - 1;
  for (int32_t day = 0; day < last; ++day)
    AddDay(CalendarRewardGridItemPrefab, LayoutGroup->Object(), courseNumer, day);
  // Of seven days, 0 to 5 go into the layout group and 6 to LastRewardParent, at its origin. An
  // empty course gives -1 and adds no card.
  if (last >= 0) AddDay(LastRewardPrefab, *LastRewardParent, courseNumer, last).SetLocalPosition({});
  LayoutGroup->Rebuild();
}

}  // namespace moonmill
