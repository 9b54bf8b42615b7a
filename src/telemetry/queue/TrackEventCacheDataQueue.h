#pragma once

#include "engine/serial/Archive.h"
#include "telemetry/module/AnalyticsTypes.h"

namespace moonmill {

// One queued event. Its values are kept as text, and come back as text.
class TrackEventCacheData {
 public:
  std::string EventName;
  ETrackingEndpoint EndPoint = ETrackingEndpoint::AMPLITUDE;

  void Fields(engine::Archive& archive);

  void Fill(const std::string& eventName, const AnalyticsParameters* eventData,
            const AnalyticsParameters* userData, ETrackingEndpoint endPoint);
  // Nothing when the stored lists make no map.
  std::optional<AnalyticsParameters> GetEventData() const { return _eventData.ToMap(); }
  std::optional<AnalyticsParameters> GetUserData() const { return _userData.ToMap(); }

 private:
  struct Lists {
    std::vector<std::string> Keys, Values;

    void Fill(const AnalyticsParameters* map);
    std::optional<AnalyticsParameters> ToMap() const;
  };

  Lists _eventData, _userData;
};

// The events that wait for install attribution, oldest first, kept in the preferences.
class TrackEventCacheDataQueue {
 public:
  static constexpr const char* EVENTS_TO_TRACK_KEY = "Analytics_Events_To_Track";

  static TrackEventCacheDataQueue Load();
  void Fields(engine::Archive& archive) { archive("m_data", _data); }

  size_t Count() const { return _data.size(); }
  void Enqueue(const std::string& eventName, const AnalyticsParameters* eventData,
               const AnalyticsParameters* userData, ETrackingEndpoint endPoint);
  // The entry goes to a pool, and is good until the queue next changes.
  const TrackEventCacheData& Dequeue();
  // Flushes the preferences too.
  void Save() const;

 private:
  std::vector<TrackEventCacheData> _data;
  std::vector<TrackEventCacheData> _pool;
};

}  // namespace moonmill
