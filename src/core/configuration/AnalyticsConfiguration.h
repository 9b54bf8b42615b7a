/*
 * Holds the analytics settings as data that an archive goes through field by field, together with
 * the rules that turn the game's event name into the one to send. Two of the services have a
 * section of their own beside their switch. The naming rules read the tables and change nothing
 * here.
 */
#pragma once

#include "core/configuration/BaseConfiguration.h"

namespace moonmill {

struct DunmoreAnalyticsConfiguration : BaseConfiguration {
  std::string KinesisDeliveryStreamName;

  void Fields(engine::Archive& archive) { archive("KinesisDeliveryStreamName", KinesisDeliveryStreamName); }
};

struct AmplitudeConfiguration : BaseConfiguration {
  std::string APIKey;

  void Fields(engine::Archive& archive) { archive("APIKey", APIKey); }
};

struct AnalyticsConfiguration : BaseConfiguration {
  bool DebugAnalyticsEvents = false;
  // In seconds of game time.
  float DispatchEventsPeriod = 0;
  float HealthDispatchEventsPeriod = 0;
  std::vector<std::string> EventsToIgnore;
  // From the game's name to the one to send. The lookup is made once: with A to B and B to C, A is
  // sent as B.
  engine::OrderedMap<std::string, std::string> EventsToRename;
  // Names, after renaming, that gain "_LTE" while a limited-time event is played.
  std::vector<std::string> EventsForLTE;

  // These describe the build; the installer decides which services run.
  bool UseDunmoreAnalytics = false;
  // Null when the section is absent. The type needs its namespace in front because the member
  // bears the same name.
  std::shared_ptr<moonmill::DunmoreAnalyticsConfiguration> DunmoreAnalyticsConfiguration;
  bool UseFacebookAnalytics = false;
  bool UseFirebaseAnalytics = false;
  bool UseAmplitude = false;
  std::shared_ptr<moonmill::AmplitudeConfiguration> AmplitudeConfiguration;

  // Renames, then adds the suffix.
  std::string NameToSend(const std::string& eventName) const;
  // Looks the name up as given, without renaming it first.
  std::string WithEventSuffix(const std::string& eventName) const;

  void Fields(engine::Archive& archive) {
    archive("DebugAnalyticsEvents", DebugAnalyticsEvents);
    archive("DispatchEventsPeriod", DispatchEventsPeriod);
    archive("HealthDispatchEventsPeriod", HealthDispatchEventsPeriod);
    archive("EventsToIgnore", EventsToIgnore);
    archive("EventsToRename", EventsToRename);
    archive("EventsForLTE", EventsForLTE);
    archive("UseDunmoreAnalytics", UseDunmoreAnalytics);
    archive("DunmoreAnalyticsConfiguration", DunmoreAnalyticsConfiguration);
    archive("UseFacebookAnalytics", UseFacebookAnalytics);
    archive("UseFirebaseAnalytics", UseFirebaseAnalytics);
    archive("UseAmplitude", UseAmplitude);
    archive("AmplitudeConfiguration", AmplitudeConfiguration);
  }
};

}  // namespace moonmill
