/*
 * Holds the analytics settings: a switch for each service, the lists that concern event names, and
 * nested sections for two of the services. A default object has each service switched off.
 */
#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

struct DunmoreAnalyticsConfiguration {
  std::string KinesisDeliveryStreamName;

  void Fields(engine::Archive& archive) { archive("KinesisDeliveryStreamName", KinesisDeliveryStreamName); }
};

struct AmplitudeConfiguration {
  std::string APIKey;

  void Fields(engine::Archive& archive) { archive("APIKey", APIKey); }
};

struct AnalyticsConfiguration {
  bool DebugAnalyticsEvents = false;
  // Both periods are zero until settings are read, so code that uses a default object must cope
  // with zero.
  float DispatchEventsPeriod = 0;
  float HealthDispatchEventsPeriod = 0;
  std::vector<std::string> EventsToIgnore;
  engine::OrderedMap<std::string, std::string> EventsToRename;
  std::vector<std::string> EventsForLTE;
  bool UseDunmoreAnalytics = false;
  moonmill::DunmoreAnalyticsConfiguration DunmoreAnalyticsConfiguration;
  bool UseFacebookAnalytics = false;
  bool UseFirebaseAnalytics = false;
  bool UseAmplitude = false;
  moonmill::AmplitudeConfiguration AmplitudeConfiguration;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
