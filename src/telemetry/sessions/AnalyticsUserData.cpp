/*
 * Creates, checks, stores and reports the record of one install. InitializeUserData takes the
 * cohort values from the current UTC time, and the session counters keep their defaults until
 * sessions change them. Fields lists what is saved and Populate what is sent with events, under
 * separate sets of names. A new value therefore has to be added to each of the two lists it
 * belongs in.
 */
#include "telemetry/sessions/AnalyticsUserData.h"

#include "engine/platform/Desktop.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"

namespace moonmill {
namespace {

constexpr float DesktopDotsPerInch = 96;
constexpr float LargestPhoneInches = 7;

// Serves both reading and writing: the archive either stores the number or replaces it, and the
// date is rebuilt from the result in both cases.
void BinaryDate(engine::Archive& archive, std::string_view name, engine::DateTime& date) {
  int64_t binary = date.ToBinary();
  archive(name, binary);
  date = engine::DateTime::FromBinary(binary);
}

}  // namespace

engine::DateTime AnalyticsUserData::Now() {
  // Counts from the Unix epoch, so these dates can be compared directly with LastSeen, which is
  // kept in Unix seconds.
  return engine::DateTime::FromUnixSeconds(0).AddSeconds(engine::Time::UtcSeconds());
}

void AnalyticsUserData::Fields(engine::Archive& archive) {
  AUserData::Fields(archive);
  // These names identify the saved values, so renaming one would cut it off from records already
  // stored.
  archive("appName", AppName);
  archive("deviceId", DeviceId);
  archive("deviceType", DeviceType);
  archive("appsFlyerId", AppsFlyerId);
  archive("idfa_gaid", IdfaGaid);
  BinaryDate(archive, "cohortDateTime", CohortDateTime);
  archive("cohortDay", CohortDay);
  archive("cohortDayNumber", CohortDayNumber);
  archive("cohortYearNumber", CohortYearNumber);
  archive("cohortWeekday", CohortWeekday);
  archive("cohortWeekNumber", CohortWeekNumber);
  archive("startVersion", StartVersion);
  archive("appVersion", AppVersion);
  archive("sessionCount", SessionCount);
  archive("sessionDuringDayCount", SessionDuringDayCount);
  archive("daysAfterInstall", DaysAfterInstall);
  archive("activeDaysAfterInstall", ActiveDaysAfterInstall);
  archive("timeSpentInGame", TimeSpentInGame);
  archive("lastSeen", LastSeen);
  archive("isNewUser", IsNewUser);
  BinaryDate(archive, "lastSessionDateTime", LastSessionDateTime);
  BinaryDate(archive, "pauseSessionDateTime", PauseSessionDateTime);
  archive("hasOpenSession", HasOpenSession);
}

void AnalyticsUserData::InitializeUserData() {
  const engine::DateTime now = Now();
  // Both dates get the same instant, so a first session on the install date adds no active day and
  // counts as the first of that day.
  LastSessionDateTime = CohortDateTime = now;
  AppName = "Moonmill";
  CohortDay = now.Format("yyyy-MM-dd");
  CohortDayNumber = now.DayOfYear();
  CohortYearNumber = now.Year();
  // Sunday comes as 0 and is moved to 7, so the week runs from Monday as 1 to Sunday as 7.
  CohortWeekday = now.DayOfWeek() == 0 ? 7 : now.DayOfWeek();
  CohortWeekNumber = now.WeekOfYear();
  StartVersion = AppVersion = engine::Engine::Options().Version;
  DeviceId = engine::Desktop::DeviceId();
  // The screen diagonal is turned into inches at 96 dots each. A 400 by 500 screen has a diagonal
  // of about 640 dots, or 6.7 inches, and is a phone; the limit of 7 inches is 672 dots, and
  // exactly that is still a phone.
  DeviceType = engine::Screen::Size().Length() / DesktopDotsPerInch > LargestPhoneInches ? "tab" : "phone";
  // Makes the first StartSession raise LAUNCH_FIRST_TIME.
  IsNewUser = true;
}

bool AnalyticsUserData::IsValid() const {
  // The order matters, because the loop logs the first fault found and stops. Counters may be
  // zero, but the day of the year and the year must be positive. The AppsFlyer and advertising ids
  // are not checked, since they start out empty and are set later.
  const std::pair<bool, std::string> faults[] = {
      {engine::IsBlank(AppName), "appName is invalid"},
      {engine::IsBlank(DeviceId), "deviceId is invalid"},
      {engine::IsBlank(CohortDay), "cohortDay is invalid"},
      {engine::IsBlank(StartVersion), "startVersion is invalid"},
      {CohortDayNumber <= 0, "cohortDayNumber is invalid"},
      {CohortYearNumber <= 0, "cohortYearNumber is invalid"},
      {engine::IsBlank(AppVersion), "appVersion is invalid"},
      {engine::IsBlank(DeviceType), "deviceType is invalid"},
      {SessionCount < 0, "session is invalid :: " + std::to_string(SessionCount)},
      {TimeSpentInGame < 0, "timeSpentInGame is invalid :: " + std::to_string(TimeSpentInGame)},
      {LastSeen < 0, "lastSeen is invalid :: " + std::to_string(LastSeen)}};
  for (const auto& [found, message] : faults) {
    if (!found) continue;
    AnalyticsDebug::LogError(message);
    return false;
  }
  return true;
}

// The raw dates, the flags and the session's number within the day are left out; that number
// travels in the data of the session events instead.
void AnalyticsUserData::Populate(AnalyticsParameters& properties) const {
  using Keys = UserData_AnalyticsModule;
  Add(properties, Keys::APP_NAME, AppName);
  Add(properties, Keys::DEVICE_ID, DeviceId);
  Add(properties, Keys::APPS_FLYER_ID, AppsFlyerId);
  Add(properties, Keys::IDFA_GAID, IdfaGaid);
  Add(properties, Keys::COHORT_DAY, CohortDay);
  Add(properties, Keys::COHORT_DAY_NUMBER, CohortDayNumber);
  Add(properties, Keys::COHORT_YEAR_NUMBER, CohortYearNumber);
  Add(properties, Keys::COHORT_WEEKDAY, CohortWeekday);
  Add(properties, Keys::COHORT_WEEK_NUMBER, CohortWeekNumber);
  Add(properties, Keys::START_VERSION, StartVersion);
  Add(properties, Keys::DEVICE_TYPE, DeviceType);
  Add(properties, Keys::APP_VERSION, AppVersion);
  Add(properties, Keys::SESSION_COUNT, SessionCount);
  Add(properties, Keys::DAYS_AFTER_INSTALL, DaysAfterInstall);
  Add(properties, Keys::ACTIVE_DAYS_AFTER_INSTALL, ActiveDaysAfterInstall);
  Add(properties, Keys::TIME_SPENT_IN_GAME, TimeSpentInGame);
  Add(properties, Keys::LAST_SEEN, LastSeen);
  // A constant with no saved field behind it.
  Add(properties, Keys::ANALYTICS_MODULE_VERSION, "2.6.1");
}

std::string AnalyticsUserData::ToString() const {
  return engine::Format("{0} {1}, installed {2}, session {3}\n{4}", AppName, AppVersion, CohortDay,
                        SessionCount, AUserData::ToString());
}

}  // namespace moonmill
