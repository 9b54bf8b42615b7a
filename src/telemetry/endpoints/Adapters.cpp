/*
 * Translates the analytics module's events into the calls and value types of four outside clients.
 * Amplitude takes the parameters as they are, AppsFlyer gets them as text, and Firebase gets
 * numbers where the text can be read as one. Firebase alone must pass a dependency check first,
 * and its events are queued until that answers.
 */
#include "telemetry/endpoints/Adapters.h"

#include "engine/scene/System.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/analytics/SocialSdk.h"
#include "telemetry/endpoints/AppsflyerCallbacks.h"

namespace moonmill {

void AmplitudeAdapter::Initialize(const AnalyticsModuleSettings& settings, const std::string& customUserId) {
  auto& client = engine::Use<services::ProductAnalytics>();
  client.SetLogging(settings.EnableAmplitudeLogs);
  client.Initialize(settings.AmplitudeApiKey);
  // With no custom identifier, the client's own choice of user stands.
  if (!customUserId.empty()) client.SetUserId(customUserId);
  // The settings say what to track and the client asks what to disable, hence each negation:
  // `TrackCity` false sends `disableCity` true.
  client.SetTrackingOptions({{"disableCity", !settings.TrackCity},
                             {"disableIPAddress", !settings.TrackIPAddress},
                             {"disableIDFV", !settings.TrackIDFV},
                             {"disableIDFA", !settings.TrackIDFA},
                             {"disableCountry", !settings.TrackCountry},
                             {"disableCarrier", !settings.TrackCarrier},
                             {"disableADID", !settings.TrackAdvertisingId}});
}

void AmplitudeAdapter::TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData,
                                  const AnalyticsParameters& userData) {
  auto& client = engine::Use<services::ProductAnalytics>();
  // User properties stay in the client between events. Without clearing, one that was set for the
  // last event and is absent now would be sent again.
  client.ClearUserProperties();
  client.SetUserProperties(userData);
  client.LogEvent(eventName, eventData);
}

void AmplitudeAdapter::TrackRevenue(const std::string& productId, int quantity, float priceInDollars) {
  engine::Use<services::ProductAnalytics>().LogRevenue(productId, quantity, priceInDollars);
}

void AmplitudeAdapter::UploadEvents() { engine::Use<services::ProductAnalytics>().UploadEvents(); }

void AppsFlyerAdapter::Initialize(const AnalyticsModuleSettings& settings, AnalyticsModule& module,
                                  AnalyticsModuleTracker& sessions) {
  // The listener is a component on a child object of the module, named for the client.
  const auto callbacks =
      engine::SceneObject::Create("AppsFlyerTrackerCallbacks", module.Object())->Add<AppsflyerCallbacks>();
  // Must come before the client gets the listener, whose answers are passed on to this module.
  callbacks->Initialize(module);
  auto& client = engine::Use<services::Attribution>();
  client.SetDebug(settings.EnableAppsFlyerLogs);
  client.Initialize(settings.AppsflyerApiKey, settings.AppleAppId, callbacks);
  Start();
  sessions.SetAppsFlyerId(client.InstallId());
}

void AppsFlyerAdapter::Start() { engine::Use<services::Attribution>().Start(); }

void AppsFlyerAdapter::TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
  // The map is reused between events, so the last event's keys have to go first.
  _eventDataDictAppsFlyer.clear();
  for (const auto& [key, value] : eventData) _eventDataDictAppsFlyer[key] = value.ToText();
  engine::Use<services::Attribution>().SendEvent(eventName, _eventDataDictAppsFlyer);
}

void FirebaseAdapter::Initialize(const AnalyticsModuleSettings& settings) {
  _isEnabled = settings.IsFirebaseEnabled();
  if (_isEnabled)
    engine::Use<services::EventLog>().CheckDependencies().Then(this, &FirebaseAdapter::OnDependenciesChecked);
}

void FirebaseAdapter::OnDependenciesChecked(const std::string& status) {
  // From here on events are no longer queued: they are sent directly, or dropped if the check
  // failed.
  _hasDependenciesOk = status == services::EventLog::Available;
  if (!*_hasDependenciesOk) return engine::LogError("Could not resolve all Firebase dependencies: " + status);
  // Sends the waiting events in the order they were tracked, and leaves the queue empty.
  for (FirebaseEventCache& event : std::exchange(_eventsToTrack, {}))
    engine::Use<services::EventLog>().LogEvent(std::move(event));
}

void FirebaseAdapter::TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) {
  if (!_isEnabled) return;
  // No value means that the check is still running. The event is converted now, so later changes
  // to the caller's parameters do not reach it.
  if (!_hasDependenciesOk) {
    _eventsToTrack.push_back(ConvertEventData_Firebase(eventName, eventData));
  } else if (*_hasDependenciesOk) {
    engine::Use<services::EventLog>().LogEvent(ConvertEventData_Firebase(eventName, eventData));
  }
}

FirebaseAdapter::FirebaseEventCache FirebaseAdapter::ConvertEventData_Firebase(
    const std::string& eventName, const AnalyticsParameters& eventData) {
  FirebaseEventCache event{eventName};
  for (const auto& [key, value] : eventData) {
    const std::string text = TextOrNullMarker(value);
    // Goes by the text and not by the original type: a string "12" is sent as the number 12, while
    // "level 12" stays text.
    const std::optional<double> number = engine::ParseDouble(text);
    // Spaces in keys become underscores, so "stage id" is sent as "stage_id". Two keys that differ
    // only in this way would end up as one.
    event.Parameters[engine::Replace(key, " ", "_")] =
        number ? services::LoggedEvent::Parameter(*number) : text;
  }
  return event;
}

void FacebookAdapter::SetCollectAdvertiserID(bool collect) {
  engine::Use<services::SocialSdk>().SetAdvertiserIdCollection(collect);
}

void FacebookAdapter::Initialize(const AnalyticsModuleSettings& settings) {
  if (!settings.EnableFacebook) return;
  auto& client = engine::Use<services::SocialSdk>();
  // Set before the client is initialized.
  client.SetAutoLogAppEvents(true);
  client.Initialize(settings.FacebookAppId, "en_US");
}

}  // namespace moonmill
