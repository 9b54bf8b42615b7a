#pragma once

#include "core/prerequisites/IPrerequisite.h"
#include "data/transactions/ITransaction.h"
#include "engine/serial/DateTimeCodec.h"

namespace moonmill {

// A run of days. All courses of a calendar are equally long.
struct CalendarCourseModel {
  int32_t Id = 0;
  // One for each day.
  TransactionList BaseRewards;
  std::optional<TransactionList> VipRewards;
  // The claimed days that earn the completion rewards.
  int32_t MinClaimForBonus = 0;
  std::shared_ptr<ITransaction> CompletionBaseRewards;
  std::shared_ptr<ITransaction> CompletionVipRewards;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("BaseRewards", BaseRewards);
    archive("VipRewards", VipRewards);
    archive("MinClaimForBonus", MinClaimForBonus);
    archive("CompletionBaseRewards", CompletionBaseRewards);
    archive("CompletionVipRewards", CompletionVipRewards);
  }

  int32_t CourseLenght() const { return static_cast<int32_t>(BaseRewards.size()); }
  bool HasCompletionRewards() const { return CompletionBaseRewards || CompletionVipRewards; }
};

struct CalendarModel {
  // Its identity in the saved progress.
  std::string CalendarName;
  PrerequisiteList Prerequisites;
  // "Courses" holds the list of courses, as JSON or as a text of JSON.
  engine::OrderedMap<std::string, engine::Value> CalendarCourses;

  void Fields(engine::Archive& archive) {
    archive("CalendarName", CalendarName);
    archive("Prerequisites", Prerequisites);
    archive("CalendarCourses", CalendarCourses);
  }
};

// The configuration document "calendar".
struct CalendarsModel {
  // The first that is available and unfinished runs.
  std::vector<CalendarModel> Calendars;
  PrerequisiteList UnlockPrerequisites;
  // Whether days pass while the player stays away.
  bool CanMissDays = false;
  bool SendLocalNotifications = false;
  engine::OrderedMap<std::string, std::string> CustomData;

  void Fields(engine::Archive& archive) {
    archive("Calendars", Calendars);
    archive("UnlockPrerequisites", UnlockPrerequisites);
    archive("CanMissDays", CanMissDays);
    archive("SendLocalNotifications", SendLocalNotifications);
    archive("CustomData", CustomData);
  }
};

// The player data "CalendarProgression". Days are numbered from 0 across all courses.
struct CalendarProgressionModel {
  std::vector<std::string> CompletedCalendars;
  // The player's first calendar, for good.
  std::string AssignedCalendar;
  // In the order of recording; false for a missed day.
  engine::OrderedMap<int32_t, bool> ClaimedDays;
  engine::OrderedMap<int32_t, bool> ClaimedCourses;
  // Server time; the earliest date until the first claim.
  engine::DateTime LastClaimedDay;
  // The device's local date.
  engine::DateTime StartingDate;

  void Fields(engine::Archive& archive) {
    archive("CompletedCalendars", CompletedCalendars);
    archive("AssignedCalendar", AssignedCalendar);
    archive("ClaimedDays", ClaimedDays);
    archive("ClaimedCourses", ClaimedCourses);
    archive("LastClaimedDay", LastClaimedDay);
    archive("StartingDate", StartingDate);
  }
};

}  // namespace moonmill
