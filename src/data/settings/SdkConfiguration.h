/*
 * Gathers the analytics, back-end and ads sections with the SDK's general settings.
 */
#pragma once

#include "data/settings/AdsConfiguration.h"
#include "data/settings/AnalyticsConfiguration.h"
#include "data/settings/BackendConfiguration.h"

namespace moonmill {

struct SdkConfiguration {
  // "dev", "staging" or "prod".
  std::string Environment;
  bool DebugSdkEvents = false;
  std::string SdkVersion;
  // Held by pointer, so it can be null; the other two sections are values and always exist.
  std::shared_ptr<moonmill::AnalyticsConfiguration> AnalyticsConfiguration;
  moonmill::BackendConfiguration BackendConfiguration;
  moonmill::AdsConfiguration AdsConfiguration;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
