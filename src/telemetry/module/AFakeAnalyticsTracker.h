#pragma once

#include "telemetry/module/AnalyticsTypes.h"

namespace moonmill {

// These two take the place of `AModuleAnalyticsUserData` and `AModuleAnalyticsTracker` in a build without the
// analytics module: the same surface, and no effect.
class AFakeAnalyticsUserData {
 public:
  std::string PlayerPrefsKey;

  void Save() const {}
};

template <class T>
class AFakeAnalyticsTracker {
 public:
  virtual ~AFakeAnalyticsTracker() = default;

  SessionInterruptionToken InterruptionToken;

  virtual int ExecutionOrder() const { return 0; }
  T UserData() const { return {}; }
  virtual void OnBeforeTrackEvent(const std::string&) {}
  virtual void PopulateExtraEventData(const std::string&, AnalyticsParameters&) {}
  virtual void OnApplicationPause(bool) {}
  void TrackEvent(const std::string&, const AnalyticsParameters*,
                  ETrackingEndpoint = ETrackingEndpoint::AMPLITUDE) const {}
  void TrackRevenue(const std::string&, int, float) const {}
  void ForceUpdateAppsFlyerConversionData(const std::string&) const {}

 protected:
  AnalyticsParameters EventData;
};

}  // namespace moonmill
