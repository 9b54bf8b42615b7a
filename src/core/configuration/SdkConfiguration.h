#pragma once

#include "core/configuration/BaseConfiguration.h"

namespace moonmill {

struct AdsConfiguration;
struct AnalyticsConfiguration;
struct BackendConfiguration;

// The app's own settings. Any section may be absent.
struct SdkConfiguration : BaseConfiguration {
  // "dev", "staging" or "prod".
  std::string Environment;
  bool DebugSdkEvents = false;
  std::string SdkVersion;
  // Where players' mail goes.
  std::string SupportAddress;
  std::shared_ptr<moonmill::AnalyticsConfiguration> AnalyticsConfiguration;
  std::shared_ptr<moonmill::BackendConfiguration> BackendConfiguration;
  std::shared_ptr<moonmill::AdsConfiguration> AdsConfiguration;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
