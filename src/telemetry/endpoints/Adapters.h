/*
 * Declares one small class for each outside analytics client, all fed from the same
 * `AnalyticsModuleSettings`. `Initialize` comes before any tracking; for Firebase, events tracked
 * before it are dropped.
 */
#pragma once

#include "services/analytics/Attribution.h"
#include "services/analytics/EventLog.h"
#include "telemetry/module/AnalyticsModuleSettings.h"

// Each adapter turns the analytics module's calls into those of one outside client.

namespace moonmill {

// Declared in advance, since references are enough here and the full headers stay out.
class AnalyticsModule;
class AnalyticsModuleTracker;

class AmplitudeAdapter {
 public:
  void Initialize(const AnalyticsModuleSettings& settings, const std::string& customUserId);
  // The event carries exactly these user properties.
  void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData,
                  const AnalyticsParameters& userData);
  void TrackRevenue(const std::string& productId, int quantity, float priceInDollars);
  void UploadEvents();
};

class AppsFlyerAdapter {
 public:
  void Initialize(const AnalyticsModuleSettings& settings, AnalyticsModule& module,
                  AnalyticsModuleTracker& sessions);
  // `Initialize` already calls this once.
  void Start();
  void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData);

 private:
  // Kept as a member to be refilled for each event; it holds nothing that later events rely on.
  services::Attribution::Parameters _eventDataDictAppsFlyer;
};

// An `Owner`, because the dependency check answers later and calls back into this object.
class FirebaseAdapter : public engine::Owner {
 public:
  void Initialize(const AnalyticsModuleSettings& settings);
  void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData);

 private:
  using FirebaseEventCache = services::LoggedEvent;

  static FirebaseEventCache ConvertEventData_Firebase(const std::string& eventName,
                                                      const AnalyticsParameters& eventData);
  void OnDependenciesChecked(const std::string& status);

  // Taken from the settings; while false, events are neither queued nor sent.
  bool _isEnabled = false;
  // Unknown until the check answers; events wait in memory meanwhile.
  std::optional<bool> _hasDependenciesOk;
  // Filled only while `_hasDependenciesOk` has no value.
  std::vector<FirebaseEventCache> _eventsToTrack;
};

class FacebookAdapter {
 public:
  void SetCollectAdvertiserID(bool collect);
  void Initialize(const AnalyticsModuleSettings& settings);
};

}  // namespace moonmill
