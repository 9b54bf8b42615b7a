/*
 * Carries an event from the tracker that raises it to one endpoint. Until a session is open,
 * OnEvenTracked holds the event in memory; then TrackEvent lets the trackers add to it and either
 * sends it or puts it in the saved queue. The queue waits for conversion data or the timeout,
 * after which OnLateUpdate empties it at one event a frame. Start-up order matters: stored state
 * and trackers come first, then the subscriptions, the adapters and the session.
 */
#include "telemetry/module/AnalyticsModule.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "telemetry/consent/UserConsentModule.h"

namespace moonmill {

engine::Reply<> AnalyticsModule::Initialize(const std::string& customUserId) {
  // One that is still starting, or has failed to, has subscribed too: a second would double every event.
  if (_instance) {
    AnalyticsDebug::LogError("Analytics Module was already initialized!");
    return engine::Reply<>::Of({});
  }
  // The routine answers through its own copy, so the caller's reply and that copy share one
  // answer.
  const engine::Reply<> finished;
  _instance = engine::SceneObject::Create("__AnalyticsModule__")->Add<AnalyticsModule>();
  _instance->StartRoutine(_instance->InternalInitialize(customUserId, finished));
  return finished;
}

engine::Routine AnalyticsModule::InternalInitialize(std::string customUserId, engine::Reply<> finished) {
  try {
    co_await InstanceInitialize(customUserId);
  } catch (const std::exception& error) {
    AnalyticsDebug::LogError(std::string("Initialization failed: ") + error.what());
    // No session may ever open after a failure, and events would then pile up in
    // _eventsBeforeSession.
    AScriptableTracker::OnEventTracked.RemoveAll(this);
  }
  finished.Send({});
}

engine::Routine AnalyticsModule::InstanceInitialize(std::string customUserId) {
  engine::Scenes::KeepAcrossScenes(Object());
  SetEnabled(false);
  _settings = engine::LoadSettings<AnalyticsModuleSettings>("Analytics/Settings");
  if (!_settings) throw std::runtime_error("the settings asset is missing");
  _eventsToTrack = TrackEventCacheDataQueue::Load();
  _conversionData = UserDataLoader::Load<ConversionData>(ConversionData::PLAYER_PREFS_KEY);
  TakeTrackers();
  // The handlers use the record, the queue and the tracker, so these are in place first.
  // Subscribing before the wait below means that events raised during it are held, not lost.
  AScriptableTracker::OnAppsFlyerConversionDataUpdated.Add(this,
                                                           &AnalyticsModule::UpdateAppsFlyerConversionData);
  AScriptableTracker::OnRevenueTracked.Add(this, &AnalyticsModule::TrackRevenue);
  AScriptableTracker::OnEventTracked.Add(this, &AnalyticsModule::OnEvenTracked);

  const std::string advertisingId = co_await UserConsentModule::AdvertisingIdentifier().GetAsync();
  _facebook.SetCollectAdvertiserID(UserConsentModule::AdvertisingIdentifier().IsTrackingAllowed());
  _analyticsTracker->SetIDFA_GAID(advertisingId);
  _amplitude.Initialize(*_settings, customUserId);
  _appsFlyer.Initialize(*_settings, *this, *_analyticsTracker);
  _firebase.Initialize(*_settings);
  _facebook.Initialize(*_settings);

  // An open session lets events through to the adapters, so the adapters are initialized before
  // it.
  _analyticsTracker->StartSession();
  // Set before the trackers' own Initialize, so that they can already call GetAllUserData there.
  _isInitialized = true;
  for (const auto& tracker : _trackers) tracker->Initialize();
  StartRoutine(WaitForAttribution());
}

void AnalyticsModule::TakeTrackers() {
  _trackers = _settings->Trackers;
  // Empty entries in the asset would be dereferenced by the loops over the trackers.
  std::erase(_trackers, nullptr);
  for (const auto& tracker : _trackers) {
    // Taken before the sort, so with several candidates the first in the asset's order wins.
    if (!_analyticsTracker) _analyticsTracker = std::dynamic_pointer_cast<AnalyticsModuleTracker>(tracker);
  }
  if (!_analyticsTracker) throw std::runtime_error("the trackers include no AnalyticsModuleTracker");
  // Trackers of equal order keep the asset's order: orders 0, -1, 0 run as second, first, third.
  std::ranges::stable_sort(_trackers, {}, &AScriptableTracker::ExecutionOrder);
}

engine::Routine AnalyticsModule::WaitForAttribution() {
  const double start = engine::Time::RealSeconds();
  // A stored answer or timeout skips the loop, and events left from an earlier launch start to
  // drain at once.
  while (!_conversionData.CanTrack()) {
    co_await engine::NextFrame();
    const bool late = engine::Time::RealSeconds() - start >= AttributionWaitSeconds;
    // Started at second 10, this gives up in the first frame at second 70 or later. CanTrack is
    // asked again because the data may have arrived during the frame.
    if (late && !_conversionData.CanTrack()) _conversionData.DoTimeout();
  }
  TryTrackAllPendingEvents();
}

AnalyticsParameters AnalyticsModule::GetAllUserData() {
  AnalyticsParameters all;
  if (!IsInitialized()) {
    engine::LogError("Analytics Module needs to be initialized!");
    return all;
  }
  for (const auto& tracker : _instance->_trackers) tracker->GetUserData().Populate(all);
  // Comes last, so a tracker's property wins over a conversion key of the same name.
  _instance->_conversionData.Populate(all);
  return all;
}

std::string AnalyticsModule::LogDictionary(const AnalyticsParameters& entries) {
  std::string lines;
  for (const auto& [key, value] : entries) lines += key + ": " + value.ToText() + "\n";
  return lines;
}

void AnalyticsModule::OnEvenTracked(const std::string& eventName, const AnalyticsParameters* eventData,
                                    ETrackingEndpoint endPoint) {
  if (!_analyticsTracker->HasOpenSession()) {
    // The caller's data lasts only for the call, so it is copied; no data stays distinct from
    // empty data.
    _eventsBeforeSession.push_back(
        {eventName, eventData ? std::optional(*eventData) : std::nullopt, endPoint});
    return;
  }
  // The event that finds the session open goes ahead of the held ones, which follow in the order
  // they came.
  TrackEvent(eventName, eventData, endPoint);
  // The list is emptied before the loop, so an event raised during it cannot send the held ones
  // again.
  for (const EventCache& held : std::exchange(_eventsBeforeSession, {})) {
    TrackEvent(held.EventName, held.EventData ? &*held.EventData : nullptr, held.EndPoint);
  }
}

void AnalyticsModule::TrackEvent(const std::string& eventName, const AnalyticsParameters* eventData,
                                 ETrackingEndpoint endPoint) {
  _eventDataDict.clear();
  if (eventData) _eventDataDict = *eventData;
  _userDataDict.clear();
  for (const auto& tracker : _trackers) {
    tracker->OnBeforeTrackEvent(eventName);
    tracker->PopulateExtraEventData(eventName, _eventDataDict);
    tracker->GetUserData().Populate(_userDataDict);
  }
  // The queue must be empty too, or a new event would overtake older ones: with three waiting, it
  // becomes the fourth.
  if (_conversionData.CanTrack() && _eventsToTrack.Count() == 0) {
    return InternalTrackEvent(eventName, _userDataDict, _eventDataDict, endPoint);
  }
  _eventsToTrack.Enqueue(eventName, &_eventDataDict, &_userDataDict, endPoint);
  _eventsToTrack.Save();
  // Also runs after a timeout, since conversion data is still accepted then.
  if (!_conversionData.HasReceivedData()) RetryConversionData();
}

void AnalyticsModule::InternalTrackEvent(const std::string& eventName, AnalyticsParameters& userData,
                                         const AnalyticsParameters& eventData, ETrackingEndpoint endPoint) {
  switch (endPoint) {
    case ETrackingEndpoint::FIREBASE:
      return _firebase.TrackEvent(eventName, eventData);
    case ETrackingEndpoint::APPSFLYER:
      return _appsFlyer.TrackEvent(eventName, eventData);
    case ETrackingEndpoint::AMPLITUDE:
      // Added at sending, so an event queued before the conversion data arrived still carries it.
      // The other two endpoints get no user properties.
      _conversionData.Populate(userData);
      return _amplitude.TrackEvent(eventName, eventData, userData);
  }
}

void AnalyticsModule::UpdateAppsFlyerConversionData(const std::string& json) {
  // The first data received stays. After a mere timeout this is still false, so late data is
  // taken.
  if (_conversionData.HasReceivedData()) return;
  _conversionData.SetConversionData(json);
  _analyticsTracker->OnConversionDataReceived();
  TryTrackAllPendingEvents();
}

void AnalyticsModule::TryTrackAllPendingEvents() {
  if (_conversionData.CanTrack() && _eventsToTrack.Count() > 0) SetEnabled(true);
}

void AnalyticsModule::OnLateUpdate() {
  if (_conversionData.CanTrack() && _eventsToTrack.Count() > 0) {
    // The reference points into the queue's pool and holds until the next Enqueue or Dequeue.
    const TrackEventCacheData& oldest = _eventsToTrack.Dequeue();
    std::optional<AnalyticsParameters> userData = oldest.GetUserData();
    const std::optional<AnalyticsParameters> eventData = oldest.GetEventData();
    // An entry whose lists cannot be rebuilt is dropped, so it cannot block those behind it.
    if (userData && eventData) InternalTrackEvent(oldest.EventName, *userData, *eventData, oldest.EndPoint);
    // Saved after sending: a crash in between sends the event again at the next launch instead of
    // losing it.
    _eventsToTrack.Save();
  }
  if (_eventsToTrack.Count() == 0) SetEnabled(false);
}

void AnalyticsModule::OnPause(bool paused) {
  if (!_isInitialized) return;
  const bool interrupted =
      std::ranges::any_of(_trackers, [](auto& tracker) { return tracker->InterruptionToken.IsActive; });
  // A pause behind an ad leaves no stamp, so its resume must not measure from an older one.
  const bool stamped = std::exchange(_sessionPaused, paused && !interrupted);
  if (!paused && !interrupted && stamped) _analyticsTracker->ResumeSession();
  // Trackers hear of each pause and resume, including those behind an ad.
  for (const auto& tracker : _trackers) tracker->OnApplicationPause(paused);
  // Only a pause that counts for the session goes on; resumes and interrupted pauses end here.
  if (!_sessionPaused) return;
  _analyticsTracker->PauseSession();
  _amplitude.UploadEvents();
}

void AnalyticsModule::OnQuit() {
  if (!_isInitialized) return;
  _analyticsTracker->OnApplicationQuit();
  _amplitude.UploadEvents();
}

}  // namespace moonmill
