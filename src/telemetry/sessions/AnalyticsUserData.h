/*
 * Defines the record that sessions are counted in, together with the keys it is reported under.
 * Install values are set once and then kept, while session values change as sessions start, pause
 * and end or events are tracked.
 */
#pragma once

#include "engine/time/DateTime.h"
#include "telemetry/module/AUserData.h"

namespace moonmill {

// Reported names are independent of the saved ones: DeviceId is stored as deviceId but sent as
// uuid.
struct UserData_AnalyticsModule {
  static constexpr const char* APP_NAME = "app";
  static constexpr const char* DEVICE_ID = "uuid";
  static constexpr const char* APPS_FLYER_ID = "appsflyer_id";
  static constexpr const char* IDFA_GAID = "idfa_gaid";
  static constexpr const char* COHORT_DAY = "cohort_day";
  static constexpr const char* COHORT_DAY_NUMBER = "cohort_day_number";
  static constexpr const char* COHORT_YEAR_NUMBER = "cohort_year_number";
  static constexpr const char* COHORT_WEEKDAY = "cohort_weekday";
  static constexpr const char* COHORT_WEEK_NUMBER = "cohort_week_number";
  static constexpr const char* START_VERSION = "start_version";
  static constexpr const char* DEVICE_TYPE = "device_type";
  static constexpr const char* APP_VERSION = "app_version";
  static constexpr const char* SESSION_COUNT = "session";
  static constexpr const char* DAYS_AFTER_INSTALL = "days_after_install";
  static constexpr const char* ACTIVE_DAYS_AFTER_INSTALL = "active_days_after_install";
  static constexpr const char* TIME_SPENT_IN_GAME = "time_spent_in_game";
  static constexpr const char* LAST_SEEN = "last_seen";
  static constexpr const char* ANALYTICS_MODULE_VERSION = "analytics_module_version";
};

// The install's cohort and its sessions so far. All times are UTC; the earliest date means "never".
class AnalyticsUserData : public AUserData {
 public:
  std::string AppName;
  std::string DeviceId;
  std::string DeviceType;
  std::string AppsFlyerId;
  std::string IdfaGaid;
  engine::DateTime CohortDateTime;
  // This and the other cohort values are taken from the install moment and stored, not worked out
  // again on each run.
  std::string CohortDay;
  int CohortDayNumber = 0;
  int CohortYearNumber = 0;
  // Monday is 1.
  int CohortWeekday = 0;
  int CohortWeekNumber = 0;
  // Stays at the version first installed, while AppVersion is replaced at each session start.
  std::string StartVersion;
  std::string AppVersion;
  int SessionCount = 0;
  // Goes back to 1 with the first session on a new UTC date.
  int SessionDuringDayCount = 0;
  int DaysAfterInstall = 0;
  // Counts later dates with a session, not elapsed days: an install on the 1st with play on the
  // 2nd and the 5th gives 2.
  int ActiveDaysAfterInstall = 0;
  int TimeSpentInGame = 0;
  // Unix seconds, with zero for no event yet.
  int64_t LastSeen = 0;
  bool IsNewUser = false;
  engine::DateTime LastSessionDateTime;
  // Not cleared by a new session, so it applies only when it is no earlier than
  // LastSessionDateTime.
  engine::DateTime PauseSessionDateTime;
  // Saved with the rest, so a later run can close a session that was left open.
  bool HasOpenSession = false;

  static engine::DateTime Now();

  void Fields(engine::Archive& archive) override;
  void InitializeUserData() override;
  bool IsValid() const override;
  void Populate(AnalyticsParameters& properties) const override;
  std::string ToString() const override;
};

}  // namespace moonmill
