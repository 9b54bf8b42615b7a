/*
 * Ties the settings to their names in the stored asset and checks that the needed keys and ids are
 * filled in. The check looks for blanks only and does not ask a service whether a key works.
 */
#include "telemetry/module/AnalyticsModuleSettings.h"

#include "engine/text/Strings.h"

namespace moonmill {

void AnalyticsModuleSettings::Fields(engine::Archive& archive) {
  // Each quoted name is the key in stored assets, so renaming one cuts the member off from values
  // already saved.
  archive("maxSessionPauseTime", MaxSessionPauseTime);
  archive("bypassConversionDataOnEditor", BypassConversionDataOnEditor);
  archive("amplitudeApiKey", AmplitudeApiKey);
  archive("enableAmplitudeLogs", EnableAmplitudeLogs);
  archive("trackCarrier", TrackCarrier);
  archive("trackAdvertisingId", TrackAdvertisingId);
  archive("trackCity", TrackCity);
  archive("trackIPAddress", TrackIPAddress);
  archive("trackIDFV", TrackIDFV);
  archive("trackIDFA", TrackIDFA);
  archive("trackCountry", TrackCountry);
  archive("appsflyerApiKey", AppsflyerApiKey);
  archive("appleAppId", AppleAppId);
  archive("enableReadPhoneState", EnableReadPhoneState);
  archive("enableAppsFlyerLogs", EnableAppsFlyerLogs);
  archive("enableFacebook", EnableFacebook);
  archive("facebookAppId", FacebookAppId);
  archive("enableFirebaseAndroid", EnableFirebaseAndroid);
  archive("enableFirebaseIOS", EnableFirebaseIOS);
  archive("trackers", Trackers);
}

bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& errors) const {
  // Drops what the caller's list held, so the result speaks for this check alone.
  errors.clear();
  if (engine::IsBlank(AmplitudeApiKey)) errors.emplace_back("Invalid Amplitude key.");
  if (engine::IsBlank(AppsflyerApiKey)) errors.emplace_back("Invalid Appsflyer key.");
  if (engine::IsBlank(AppleAppId)) errors.emplace_back("Invalid Apple App Id.");
  // A blank id matters only while Facebook is enabled. The checks do not stop at the first
  // problem, so one call can give up to four messages.
  if (EnableFacebook && engine::IsBlank(FacebookAppId)) errors.emplace_back("Invalid Facebook App Id.");
  return errors.empty();
}

}  // namespace moonmill
