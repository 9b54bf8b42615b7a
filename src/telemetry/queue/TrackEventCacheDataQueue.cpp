/*
 * Keeps events that cannot be sent yet, in order, and stores the whole queue as JSON in the
 * preferences. Parameters become parallel lists of keys and texts on the way in and maps again on
 * the way out. Used entries move to a pool and are refilled for later events.
 */
#include "telemetry/queue/TrackEventCacheDataQueue.h"

#include "engine/platform/Preferences.h"

namespace moonmill {

void TrackEventCacheData::Fields(engine::Archive& archive) {
  archive("eventName", EventName);
  if (archive.Reading()) {
    // The names in older queues.
    archive("eventDataKeys", _eventData.Keys);
    archive("eventDataValues", _eventData.Values);
    archive("userDataKeys", _userData.Keys);
    archive("userDataValues", _userData.Values);
  }
  // Read after the older names, so the current ones win where both are present.
  archive("m_eventDataKeys", _eventData.Keys);
  archive("m_eventDataValues", _eventData.Values);
  archive("m_userDataKeys", _userData.Keys);
  archive("m_userDataValues", _userData.Values);
  archive("endPoint", EndPoint);
}

void TrackEventCacheData::Fill(const std::string& eventName, const AnalyticsParameters* eventData,
                               const AnalyticsParameters* userData, ETrackingEndpoint endPoint) {
  EventName = eventName;
  EndPoint = endPoint;
  _eventData.Fill(eventData);
  _userData.Fill(userData);
}

void TrackEventCacheData::Lists::Fill(const AnalyticsParameters* map) {
  Keys.clear();
  Values.clear();
  // No map and an empty map both become empty lists, and both come back as an empty map.
  if (!map) return;
  for (const auto& [key, value] : *map) {
    Keys.push_back(key);
    // Types are not kept: a number comes back as text, while null survives through its marker.
    Values.push_back(TextOrNullMarker(value));
  }
}

std::optional<AnalyticsParameters> TrackEventCacheData::Lists::ToMap() const {
  // Stored lists may be damaged. Unequal lengths, or a key that appears twice, give no map at all
  // instead of a partial one.
  if (Keys.size() != Values.size()) return std::nullopt;
  AnalyticsParameters map;
  for (size_t index = 0; index < Keys.size(); ++index) {
    if (!map.TryAdd(Keys[index], TextOrNull(Values[index]))) return std::nullopt;
  }
  return map;
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
  const std::string json = engine::Preferences::GetString(EVENTS_TO_TRACK_KEY);
  try {
    // An empty text means that nothing is waiting, which is no error.
    if (!json.empty()) return engine::FromJson<TrackEventCacheDataQueue>(json);
  } catch (const engine::ReadError&) {
    AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
  }
  return {};
}

void TrackEventCacheDataQueue::Enqueue(const std::string& eventName, const AnalyticsParameters* eventData,
                                       const AnalyticsParameters* userData, ETrackingEndpoint endPoint) {
  // Makes sure there is an entry to take; back() on an empty pool would be undefined.
  if (_pool.empty()) _pool.emplace_back();
  _data.push_back(std::move(_pool.back()));
  _pool.pop_back();
  // A pooled entry still holds its last event, so Fill replaces each of its fields.
  _data.back().Fill(eventName, eventData, userData, endPoint);
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
  // On an empty queue, at() throws before anything has changed, so check Count first.
  _pool.push_back(std::move(_data.at(0)));
  _data.erase(_data.begin());
  // The entry now lives in the pool, so use it before the next Enqueue, which may refill it, or
  // Dequeue, which may move it.
  return _pool.back();
}

void TrackEventCacheDataQueue::Save() const {
  engine::Preferences::SetString(EVENTS_TO_TRACK_KEY, engine::ToJson(*this));
  // Flushed at once, so that waiting events outlast a crash; other preferences not yet flushed go
  // with them.
  engine::Preferences::Flush();
}

}  // namespace moonmill
