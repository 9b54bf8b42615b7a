/*
 * Lays out a card for each course of the running calendar and shows a text that counts down to the
 * next reward. Enabling the panel, or a direct call of Initialize, reads the time left from
 * CalendarManager and starts a routine that takes a second off it once a second. A claimed day
 * reads the time afresh while that routine runs on; a completed calendar stops the routine and
 * leaves a final text.
 */
#include "shop/calendar/CalendarDialog.h"

#include "engine/text/Strings.h"
#include "shop/calendar/CalendarCourseGridItem.h"
#include "shop/calendar/CalendarManager.h"

namespace moonmill {

void CalendarDialog::Fields(engine::Archive& archive) {
  archive("LayoutGroup", LayoutGroup);
  archive("NextClaimLabel", NextClaimLabel);
  archive("CalendarCourseGridItemPrefab", CalendarCourseGridItemPrefab);
}

void CalendarDialog::OnEnable() {
  CalendarManager::OnCalendarDayClaimed.Add(this, &CalendarDialog::ReadRemainingTime);
  CalendarManager::OnCalendarCompletedEvent.Add(this, &CalendarDialog::CalendarCompleted);
  if (CalendarManager::Instance && CalendarManager::Instance->IsLoaded) Initialize();
}

void CalendarDialog::OnDisable() {
  CalendarManager::OnCalendarDayClaimed.RemoveAll(this);
  CalendarManager::OnCalendarCompletedEvent.RemoveAll(this);
  _countdown.Stop();
}

void CalendarDialog::Initialize() {
  if (!std::exchange(_initialized, true)) PopulateCalendarCourses();
  ReadRemainingTime();
  // Initialize can run twice for one opening, from OnEnable and from the caller that shows the
  // panel; two routines would each take a second off the same _remainingTime.
  _countdown.Stop();
  if (ActiveAndEnabled()) _countdown = StartRoutine(CountDown());
}

void CalendarDialog::PopulateCalendarCourses() {
  if (!LayoutGroup || !CalendarCourseGridItemPrefab) return;
  // A copy: a card that records a missed day may complete the calendar.
  const std::vector<CalendarCourseModel> courses = CalendarManager::Instance->GetActiveCalendarCourses();
  for (int position = 0; position < std::ssize(courses); ++position) {
    const auto card = engine::Instantiate(CalendarCourseGridItemPrefab, LayoutGroup->Object());
    card->Get<CalendarCourseGridItem>()->PopulateCourse(courses[position], position);
  }
  LayoutGroup->Rebuild();
}

engine::Routine CalendarDialog::CountDown() {
  while (true) {
    // Subtracts before it writes, so 3661 seconds left first show as 1:1:0. At zero or below the
    // text changes, but the loop goes on, as a claim may set a new time.
    _remainingTime = _remainingTime - engine::TimeSpan::FromSeconds(1);
    if (_remainingTime.TotalSeconds() <= 0) {
      NextClaimLabel->SetText("Reward Available");
    } else {
      NextClaimLabel->SetText(engine::Format("Next Claim In {0}:{1}:{2}", _remainingTime.Hours(),
                                             _remainingTime.Minutes(), _remainingTime.Seconds()));
    }
    co_await engine::Seconds(1);
  }
}

void CalendarDialog::ReadRemainingTime() {
  _remainingTime = CalendarManager::Instance->GetTimeUntilNextReward();
}

void CalendarDialog::CalendarCompleted() {
  _countdown.Stop();
  NextClaimLabel->SetText("Calendar Completed");
}

}  // namespace moonmill
