/*
 * Holds what the analytics module takes from its settings asset: service keys, switches, the pause
 * limit and the trackers. The values given here apply until Fields reads others.
 */
#pragma once

#include "telemetry/module/AScriptableTracker.h"

namespace moonmill {

struct AnalyticsModuleSettings {
  // Seconds; a longer pause ends the session.
  float MaxSessionPauseTime = 300;
  bool BypassConversionDataOnEditor = true;
  std::string AmplitudeApiKey;
  bool EnableAmplitudeLogs = false;
  bool TrackCarrier = false;
  bool TrackAdvertisingId = true;
  bool TrackCity = true;
  bool TrackIPAddress = true;
  bool TrackIDFV = true;
  bool TrackIDFA = true;
  bool TrackCountry = true;
  std::string AppsflyerApiKey;
  std::string AppleAppId;
  bool EnableReadPhoneState = false;
  bool EnableAppsFlyerLogs = false;
  bool EnableFacebook = true;
  std::string FacebookAppId;
  bool EnableFirebaseAndroid = false;
  bool EnableFirebaseIOS = false;
  // One of them has to be an `AnalyticsModuleTracker`.
  std::vector<std::shared_ptr<AScriptableTracker>> Trackers;

  // A new member needs its own line in here to be stored.
  void Fields(engine::Archive& archive);

  bool IsFirebaseEnabled() const { return EnableFirebaseAndroid; }
  // Clears `errors`, then adds one message for each problem; true means that it stayed empty.
  bool IsValid(std::vector<std::string>& errors) const;
};

}  // namespace moonmill
