/*
 * Looks up the advertising identifier, first in the preferences and then on the platform. Every
 * failure on the platform's side is turned into `INVALID`, so a caller tests the text with
 * `IsValid` and needs no error path.
 */
#include "telemetry/consent/AdvertisingIdentifiers.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/System.h"
#include "engine/text/Strings.h"
#include "services/analytics/AdvertisingIds.h"
#include "telemetry/consent/UserConsentSettings.h"

namespace moonmill {

bool AAdvertisingIdentifier::IsValid(const std::string& identifier) {
  return !engine::IsBlank(identifier) && identifier != INVALID;
}

engine::Reply<std::string> AAdvertisingIdentifier::GetAsync() {
  const std::string cached = engine::Preferences::GetString(PLAYER_PREFS_KEY);
  if (IsValid(cached)) return engine::Reply<std::string>::Of(cached);
  // Stores whatever arrives, `INVALID` included. That does no lasting harm, as `IsValid` rejects
  // it on the next call and the platform is asked again.
  return GetInternal().Then(this, [](const std::string& identifier) {
    engine::Preferences::SetString(PLAYER_PREFS_KEY, identifier);
  });
}

engine::Reply<std::string> GAID::GetInternal() {
  const auto request = engine::Use<services::AdvertisingIds>().Request();
  if (!request) return engine::Reply<std::string>::Of(INVALID);
  // The lambda's copy and the returned one stand for the same reply, which is delivered later.
  const engine::Reply<std::string> identifier;
  request->Then(this, [identifier](const services::AdvertisingId& answer) {
    if (!answer.Error.empty())
      UserConsentDebug::LogError("Error while getting Advertising Identifier:\n" + answer.Error);
    identifier.Deliver(answer.Error.empty() && answer.TrackingEnabled && IsValid(answer.Id) ? answer.Id
                                                                                            : INVALID);
  });
  return identifier;
}

}  // namespace moonmill
