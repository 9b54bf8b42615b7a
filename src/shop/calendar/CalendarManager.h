#pragma once

#include "core/startup/LoadableSingleton.h"
#include "shop/calendar/CalendarModels.h"

namespace moonmill {

// The daily rewards: which calendar runs, which day is open, and what has been claimed. The cards do the
// granting.
class CalendarManager : public LoadableSingleton<CalendarManager> {
 public:
  static inline engine::Event<int32_t> OnCalendarDayClaimed;
  static inline engine::Event<int32_t> OnCourseRewardClaimed;
  // Within the claim of the last open day, before `OnCalendarDayClaimed`.
  static inline engine::Event<CalendarProgressionModel> OnCalendarCompletedEvent;

  // Changes only at loading and when a calendar is completed.
  int32_t ActiveDay = 0;

  void StartLoading() override;

  bool IsCalendarAvailable() const { return _calendarAssigned; }
  bool IsCalendarUnlocked() const;
  void SetNoCalendar();
  const std::vector<CalendarCourseModel>& GetActiveCalendarCourses() const { return _courses; }
  std::optional<CalendarCourseModel> GetActiveCourse() const;

  // What `ActiveDay` would be now.
  int32_t GetActiveDay() const;
  // Until 01:00 on the day after the last claim; negative once that is past.
  engine::TimeSpan GetTimeUntilNextReward() const;
  bool IsDayClaimed(int32_t dayIndex) const { return _progress.ClaimedDays.GetOr(dayIndex); }
  // Records a past day that has no record as missed, which may complete the calendar.
  bool IsDayMissed(int32_t dayIndex);
  void RewardClaimed(int32_t dayIndex);

  bool IsCourseClaimed(int32_t courseId) const { return _progress.ClaimedCourses.Contains(courseId); }
  // Its completion reward is claimed, or the time for it is over.
  bool IsCourseCompleted(const CalendarCourseModel& course) const;
  // The last day of a course never counts towards its completion reward.
  bool IsCourseClaimeable(const CalendarCourseModel& course) const;
  void CourseRewardClaimed(int32_t courseId);

  // When every day has a record this raises `OnCalendarCompletedEvent`, and the next calendar begins.
  bool IsCalendarCompleted();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LoadProgress();
  void SaveProgress() const;
  int ChooseCalendar() const;
  void InitializeCalendar();
  void CalendarCompleted();
  int32_t FirstDayOf(const CalendarCourseModel& course) const;

  CalendarsModel _model;
  CalendarProgressionModel _progress;
  // The running calendar's place in the model, or -1.
  int _calendarIndex = -1;
  std::vector<CalendarCourseModel> _courses;
  int32_t _totalDays = 0;
  bool _calendarAssigned = false;
};

}  // namespace moonmill
