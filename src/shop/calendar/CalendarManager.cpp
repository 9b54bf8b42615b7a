/*
 * Keeps the player's progress through a series of reward calendars. Loading reads the
 * configuration and the saved progress, picks a calendar, unpacks its courses and fixes ActiveDay.
 * The cards then ask for the state of their days and report claims through RewardClaimed, which
 * records, saves and raises events. Once every day has a record, the completion event leads back
 * to this class's own CalendarCompleted, which clears the records and picks the next calendar, all
 * within the same call.
 */
#include "shop/calendar/CalendarManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/player/PlayerManager.h"
#include "shell/notifications/LocalNotificationsManager.h"

namespace moonmill {
namespace {

constexpr const char* CalendarProgressKey = "CalendarProgression";
constexpr int DayOpensAtHour = 1;

}  // namespace

void CalendarManager::OnEnable() {
  LoadableSingleton::OnEnable();
  OnCalendarCompletedEvent.Add(this, &CalendarManager::CalendarCompleted);
}

void CalendarManager::OnDisable() { OnCalendarCompletedEvent.RemoveAll(this); }

void CalendarManager::StartLoading() {
  _model = ConfigHelper::LoadConfig<CalendarsModel>("calendar").value_or(CalendarsModel());
  LoadProgress();
  InitializeCalendar();
  FinishedLoading(true);
}

void CalendarManager::LoadProgress() {
  const auto saved = JsonHelper::DesarializeObject<CalendarProgressionModel>(
      PlayerManager::Instance->GetFromPlayerData(CalendarProgressKey));
  _progress = saved.value_or(CalendarProgressionModel());
  // Only a player without saved progress gets a starting date and an assigned calendar.
  // AssignedCalendar is still empty here, so ChooseCalendar takes the first whose prerequisites
  // hold.
  if (saved) return;
  _progress.StartingDate =
      TimeHelper::FromUnixTime(engine::ToInt64(engine::Time::UtcSeconds())).ToLocal().Date();
  if (const int chosen = ChooseCalendar(); chosen >= 0)
    _progress.AssignedCalendar = _model.Calendars[chosen].CalendarName;
}

void CalendarManager::SaveProgress() const {
  PlayerManager::Instance->SetPlayerData(CalendarProgressKey,
                                         DataUpdateModel(JsonHelper::SerializeObject(_progress)));
}

int CalendarManager::ChooseCalendar() const {
  const auto& calendars = _model.Calendars;
  const bool assigned = !_progress.AssignedCalendar.empty();
  const auto isFinished = [&](const CalendarModel& calendar) {
    return assigned && std::ranges::count(_progress.CompletedCalendars, calendar.CalendarName) > 0;
  };

  // The assigned calendar runs without a prerequisite check until it is finished; after that the
  // first unfinished one that passes its check is taken, in configuration order.
  auto chosen = std::ranges::find(calendars, _progress.AssignedCalendar, &CalendarModel::CalendarName);
  if (!assigned || chosen == calendars.end() || isFinished(*chosen)) {
    chosen = std::ranges::find_if(calendars, [&](const CalendarModel& calendar) {
      return PrerequisiteHelper::CheckPrerequisites(calendar.Prerequisites) && !isFinished(calendar);
    });
  }
  return chosen == calendars.end() ? -1 : static_cast<int>(chosen - calendars.begin());
}

void CalendarManager::InitializeCalendar() {
  // _totalDays is summed up below, so it must start from zero: four courses of seven days give 28,
  // the count of records that completes the calendar.
  SetNoCalendar();
  _calendarIndex = ChooseCalendar();
  if (_calendarIndex < 0) return;

  _calendarAssigned = true;
  const std::string courses = _model.Calendars[_calendarIndex].CalendarCourses.GetOr("Courses").ToText();
  _courses = JsonHelper::DesarializeObject<std::vector<CalendarCourseModel>>(courses).value_or(
      std::vector<CalendarCourseModel>());
  for (const CalendarCourseModel& course : _courses) _totalDays += course.CourseLenght();
  ActiveDay = GetActiveDay();
}

void CalendarManager::SetNoCalendar() {
  _courses.clear();
  _totalDays = 0;
  _calendarAssigned = false;
}

bool CalendarManager::IsCalendarUnlocked() const {
  return PrerequisiteHelper::CheckPrerequisites(_model.UnlockPrerequisites);
}

std::optional<CalendarCourseModel> CalendarManager::GetActiveCourse() const {
  // An empty first course would make the division below divide by zero. With courses of seven
  // days, day 9 gives position 1, the second course; a day past the last course gives none.
  if (_courses.empty() || _courses.front().CourseLenght() == 0) return {};
  const int32_t position = GetActiveDay() / _courses.front().CourseLenght();
  if (position < 0 || position >= std::ssize(_courses)) return {};
  return _courses[position];
}

int32_t CalendarManager::GetActiveDay() const {
  int32_t lastClaimed = 0;
  for (const auto& [day, claimed] : _progress.ClaimedDays) {
    if (claimed) lastClaimed = day;
  }
  const engine::TimeSpan wait = GetTimeUntilNextReward();
  if (_progress.StartingDate >= TimeHelper::GetTimeInServerDateTime() || wait.TotalSeconds() > 0)
    return lastClaimed;
  // With day 2 claimed on the 5th, day 3 opens on the 6th at 01:00. At 03:00 on the 8th the wait
  // is minus two days and two hours, so the result is 2 + 1 + 2 = 5, and days 3 and 4 have passed.
  if (_model.CanMissDays) return engine::AddClamped(lastClaimed, 1 + (-wait).Days());
  // At loading ActiveDay is still 0, so the test tells a fresh calendar, which stays on day 0,
  // from one with day 0 claimed, which moves on by one.
  return engine::AddClamped(lastClaimed, IsDayClaimed(ActiveDay) ? 1 : 0);
}

engine::TimeSpan CalendarManager::GetTimeUntilNextReward() const {
  // A default date stands for no claim yet. The time of day is dropped below: a claim at 18:00
  // leaves seven hours to wait.
  const bool everClaimed = _progress.LastClaimedDay != engine::DateTime();
  const engine::DateTime base = everClaimed ? _progress.LastClaimedDay : _progress.StartingDate;
  return base.Date().AddDays(1).AddHours(DayOpensAtHour) - TimeHelper::GetTimeInServerDateTime();
}

bool CalendarManager::IsDayMissed(int32_t dayIndex) {
  if (dayIndex >= ActiveDay) return false;
  if (!_progress.ClaimedDays.TryAdd(dayIndex, false)) return !IsDayClaimed(dayIndex);
  IsCalendarCompleted();
  return true;
}

void CalendarManager::RewardClaimed(int32_t dayIndex) {
  // A calendar has no number of its own, so the course at its position lends one.
  const bool hasCourse = _calendarIndex >= 0 && _calendarIndex < std::ssize(_courses);
  const int32_t calendarId = hasCourse ? _courses[_calendarIndex].Id : _calendarIndex;
  AnalyticsManager::Instance->TrackCustomEvent("CalendarRewardClaimed",
                                               {{"calendarId", calendarId}, {"dayClaimed", dayIndex}});

  if (_progress.ClaimedDays.TryAdd(dayIndex, true)) IsCalendarCompleted();
  // Set before the event and the notification, as both lead to GetTimeUntilNextReward, which
  // counts from this time.
  _progress.LastClaimedDay = TimeHelper::GetTimeInServerDateTime();
  SaveProgress();
  OnCalendarDayClaimed.Raise(dayIndex);

  if (_model.SendLocalNotifications && _calendarAssigned) {
    LocalNotificationsManager::Instance->SendNotification("calendar_notification",
                                                          GetTimeUntilNextReward().TotalSeconds());
  }
}

int32_t CalendarManager::FirstDayOf(const CalendarCourseModel& course) const {
  const auto found = std::ranges::find(_courses, course.Id, &CalendarCourseModel::Id);
  return found == _courses.end() ? 0 : static_cast<int32_t>(found - _courses.begin()) * course.CourseLenght();
}

bool CalendarManager::IsCourseCompleted(const CalendarCourseModel& course) const {
  return course.HasCompletionRewards() &&
         (IsCourseClaimed(course.Id) || FirstDayOf(course) + course.CourseLenght() < ActiveDay);
}

bool CalendarManager::IsCourseClaimeable(const CalendarCourseModel& course) const {
  if (!course.HasCompletionRewards() || IsCourseClaimed(course.Id)) return false;
  const int32_t first = FirstDayOf(course);
  int32_t claimed = 0;
  // With seven days and MinClaimForBonus 5, days 0 to 5 of the course are counted, and the fifth
  // claim among them is enough.
  for (int32_t day = first; day < first + course.CourseLenght() - 1; ++day) {
    if (IsDayClaimed(day)) ++claimed;
    if (claimed >= course.MinClaimForBonus) return true;
  }
  return false;
}

void CalendarManager::CourseRewardClaimed(int32_t courseId) {
  _progress.ClaimedCourses[courseId] = true;
  SaveProgress();
  OnCourseRewardClaimed.Raise(courseId);
}

bool CalendarManager::IsCalendarCompleted() {
  // Missed days count as well: 25 claimed and 3 missed complete a calendar of 28.
  if (!_calendarAssigned || std::ssize(_progress.ClaimedDays) != _totalDays) return false;
  // A copy: this manager's own listener clears the progress.
  OnCalendarCompletedEvent.Raise(CalendarProgressionModel(_progress));
  return true;
}

void CalendarManager::CalendarCompleted() {
  if (_calendarIndex < 0) return;
  // The name goes in first, so that ChooseCalendar passes over this calendar; the records are
  // cleared because the next calendar numbers its days from 0 again.
  _progress.CompletedCalendars.push_back(_model.Calendars[_calendarIndex].CalendarName);
  _progress.ClaimedDays.clear();
  _progress.ClaimedCourses.clear();
  SaveProgress();
  InitializeCalendar();
}

}  // namespace moonmill
