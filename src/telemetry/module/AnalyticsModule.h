/*
 * Declares the component behind the static analytics calls, which work through the single
 * _instance. Its members follow an event's path: held before the session, merged with the
 * trackers' data, queued until tracking is allowed, then passed to an adapter.
 */
#pragma once

#include "engine/Kernel.h"
#include "telemetry/endpoints/Adapters.h"
#include "telemetry/module/AnalyticsModuleSettings.h"
#include "telemetry/queue/ConversionData.h"
#include "telemetry/queue/TrackEventCacheDataQueue.h"
#include "telemetry/sessions/AnalyticsModuleTracker.h"

namespace moonmill {

// Lets every tracker enrich each event, holds events back until install attribution is known or given up on,
// and hands them to their endpoints. It makes its own object, and is enabled only while the queue drains.
class AnalyticsModule : public engine::Component {
 public:
  static constexpr double AttributionWaitSeconds = 60;

  // Answers when the first session has started, or when that has failed.
  static engine::Reply<> Initialize(const std::string& customUserId = {});
  // Stays false after a failed start, although the instance remains.
  static bool IsInitialized() { return _instance && _instance->_isInitialized; }
  // Call only once IsInitialized is true, as neither pointer is checked here.
  static const AnalyticsModuleSettings& Settings() { return *_instance->_settings; }

  static AnalyticsParameters GetAllUserData();
  // Collects the properties of all trackers for one key; for several keys, call GetAllUserData
  // once and look them up there.
  static engine::Value GetUserData(const std::string& key) { return GetAllUserData().GetOr(key); }
  static std::string LogDictionary(const AnalyticsParameters& entries);

  void UpdateAppsFlyerConversionData(const std::string& json);

 private:
  // An event raised before the session opened, with its own copy of the data.
  struct EventCache {
    std::string EventName;
    std::optional<AnalyticsParameters> EventData;
    ETrackingEndpoint EndPoint;
  };

  void OnLateUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  engine::Routine InternalInitialize(std::string customUserId, engine::Reply<> finished);
  engine::Routine InstanceInitialize(std::string customUserId);
  void TakeTrackers();
  engine::Routine WaitForAttribution();

  void OnEvenTracked(const std::string& eventName, const AnalyticsParameters* eventData,
                     ETrackingEndpoint endPoint);
  void TrackEvent(const std::string& eventName, const AnalyticsParameters* eventData,
                  ETrackingEndpoint endPoint);
  void InternalTrackEvent(const std::string& eventName, AnalyticsParameters& userData,
                          const AnalyticsParameters& eventData, ETrackingEndpoint endPoint);
  void TrackRevenue(const std::string& itemId, int quantity, float price) {
    // Revenue goes straight to Amplitude, past both the session hold and the queue.
    _amplitude.TrackRevenue(itemId, quantity, price);
  }
  void RetryConversionData() { _appsFlyer.Start(); }
  void TryTrackAllPendingEvents();

  static inline engine::Ref<AnalyticsModule> _instance;

  bool _isInitialized = false;
  // True from a pause that counted for the session until the next pause or resume.
  bool _sessionPaused = false;
  std::shared_ptr<AnalyticsModuleSettings> _settings;
  // Holds no nulls and is sorted by ExecutionOrder once TakeTrackers is done.
  std::vector<std::shared_ptr<AScriptableTracker>> _trackers;
  // Also one of _trackers, so it takes part in each event like the others.
  std::shared_ptr<AnalyticsModuleTracker> _analyticsTracker;
  // Lives in memory only, unlike _eventsToTrack, which is saved at each change.
  std::vector<EventCache> _eventsBeforeSession;
  ConversionData _conversionData;
  TrackEventCacheDataQueue _eventsToTrack;
  // This and the next are working copies, refilled by each TrackEvent; nothing may rely on them
  // between events.
  AnalyticsParameters _eventDataDict;
  AnalyticsParameters _userDataDict;
  AmplitudeAdapter _amplitude;
  AppsFlyerAdapter _appsFlyer;
  FacebookAdapter _facebook;
  FirebaseAdapter _firebase;
};

}  // namespace moonmill
