/*
 * Divides play time into sessions and sends the launch events that describe them. A start first
 * closes any session still marked open in the saved data, then updates the counters and sends its
 * own events. A pause only stamps the time, and the next resume decides from that stamp whether
 * the session goes on or a new one begins. The two private members hold the clock readings taken
 * at the start, from which OnBeforeTrackEvent works out the time played.
 */
#include "telemetry/sessions/AnalyticsModuleTracker.h"

#include "engine/scene/Engine.h"
#include "telemetry/module/AnalyticsModule.h"

namespace moonmill {

void AnalyticsModuleTracker::OnBeforeTrackEvent(const std::string&) {
  AnalyticsUserData& user = UserData();
  if (_timeSinceStartupOnSessionStart) {
    // The total is rebuilt from the value at session start, so repeated calls count no second
    // twice: a start value of 100 gives 130 after 30 seconds and 145 after 45.
    const int inSession = engine::ToInt32(engine::Time::RealSeconds() - *_timeSinceStartupOnSessionStart);
    user.TimeSpentInGame = engine::AddClamped(_timeSpentInGameOnSessionStart, inSession);
  }
  user.LastSeen = AnalyticsUserData::Now().ToUnixSeconds();
  user.Save();
}

void AnalyticsModuleTracker::StartSession() {
  // Must come before the fields below are overwritten, because the completed event reports the old
  // session's start and its number within the day.
  EndPreviousSessionIfAppropriate(true);

  AnalyticsUserData& user = UserData();
  const engine::DateTime now = AnalyticsUserData::Now();
  user.HasOpenSession = true;
  _timeSinceStartupOnSessionStart = engine::Time::RealSeconds();
  _timeSpentInGameOnSessionStart = user.TimeSpentInGame;
  user.AppVersion = engine::Engine::Options().Version;
  user.SessionCount = engine::AddClamped(user.SessionCount, 1);

  // Compares UTC calendar dates, not 24-hour spans: sessions at 23:50 and 00:10 fall on different
  // days.
  const bool newDay = now.Date() != user.LastSessionDateTime.Date();
  if (newDay) user.ActiveDaysAfterInstall = engine::AddClamped(user.ActiveDaysAfterInstall, 1);
  user.SessionDuringDayCount = newDay ? 1 : engine::AddClamped(user.SessionDuringDayCount, 1);
  // An unset install date gives zero instead of a span counted from the earliest date.
  user.DaysAfterInstall = user.CohortDateTime == engine::DateTime() ? 0 : (now - user.CohortDateTime).Days();
  user.LastSessionDateTime = now;

  if (user.IsNewUser) TrackEvent("LAUNCH_FIRST_TIME", nullptr);
  // Cleared and then saved below, so later sessions do not raise the first-launch event.
  user.IsNewUser = false;
  const int64_t timeSinceLast = user.LastSeen > 0 ? now.ToUnixSeconds() - user.LastSeen : 0;
  EventData = {{"session_during_day", user.SessionDuringDayCount}, {"time_since_last", timeSinceLast}};
  TrackEvent("LAUNCH_SESSION_STARTED", &EventData);
  user.Save();
}

void AnalyticsModuleTracker::PauseSession() {
  UserData().PauseSessionDateTime = AnalyticsUserData::Now();
  UserData().Save();
}

void AnalyticsModuleTracker::ResumeSession() {
  EndPreviousSessionIfAppropriate(false);
  if (!HasOpenSession()) StartSession();
}

void AnalyticsModuleTracker::EndPreviousSessionIfAppropriate(bool bypassInactivityLimit) {
  const AnalyticsUserData& user = UserData();
  if (!user.HasOpenSession) return;
  const double paused = (AnalyticsUserData::Now() - user.PauseSessionDateTime).TotalSeconds();
  // A pause of exactly the limit still keeps the session open.
  if (!bypassInactivityLimit && paused <= AnalyticsModule::Settings().MaxSessionPauseTime) return;

  // A session that was killed without a pause lasted until its last event.
  const bool sawPause = user.PauseSessionDateTime >= user.LastSessionDateTime;
  // A pause stamp older than the session's start belongs to an earlier session. With a start at
  // 11:00, a pause at 10:30 and a last event at 11:20, the end is 11:20. The maximum keeps the end
  // from falling before the start.
  EndSession(sawPause ? user.PauseSessionDateTime
                      : std::max(user.LastSessionDateTime, engine::DateTime::FromUnixSeconds(user.LastSeen)));
}

void AnalyticsModuleTracker::EndSession(engine::DateTime endTime) {
  AnalyticsUserData& user = UserData();
  EventData = {{"session_time", (endTime - user.LastSessionDateTime).TotalSeconds()},
               {"session_during_day", user.SessionDuringDayCount}};
  TrackEvent("LAUNCH_SESSION_COMPLETED", &EventData);
  // Saved as closed, so the next start does not complete this session again.
  user.HasOpenSession = false;
  user.Save();
}

void AnalyticsModuleTracker::OnConversionDataReceived() {
  TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::AMPLITUDE);
  TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::APPSFLYER);
}

}  // namespace moonmill
