/*
 * Declares the tracker that keeps session state in the saved user data, so it outlasts a run, and
 * the clock readings of the current run in private members.
 */
#pragma once

#include "telemetry/module/AScriptableTracker.h"
#include "telemetry/sessions/AnalyticsUserData.h"

namespace moonmill {

// Opens and closes sessions, and raises the launch events.
class AnalyticsModuleTracker : public AScriptableTrackerOf<AnalyticsUserData> {
 public:
  std::string PlayerPrefsKey() const override { return "AnalyticsModule_User_Data"; }
  // The smallest int, so no other tracker can have a lower order.
  int ExecutionOrder() const override { return INT32_MIN; }
  void OnBeforeTrackEvent(const std::string& eventName) override;

  bool HasOpenSession() { return UserData().HasOpenSession; }
  void StartSession();
  void PauseSession();
  void ResumeSession();
  void OnApplicationQuit() { EndSession(AnalyticsUserData::Now()); }

  // Changes the user data without saving it here; a later save, such as the one in
  // OnBeforeTrackEvent, covers it.
  void SetAppsFlyerId(const std::string& id) { UserData().AppsFlyerId = id; }
  void SetIDFA_GAID(const std::string& id) { UserData().IdfaGaid = id; }
  void OnConversionDataReceived();

 private:
  void EndPreviousSessionIfAppropriate(bool bypassInactivityLimit);
  void EndSession(engine::DateTime endTime);

  // The total in seconds when the session began, to which OnBeforeTrackEvent adds the seconds
  // since.
  int _timeSpentInGameOnSessionStart = 0;
  // Absent until this run has opened a session.
  std::optional<double> _timeSinceStartupOnSessionStart;
};

}  // namespace moonmill
