/*
 * Lists the SDK settings for the archive, here and not in the header because the three section
 * types are only declared there, while the archive must get at their fields.
 */
#include "core/configuration/SdkConfiguration.h"

#include "core/configuration/AnalyticsConfiguration.h"
#include "data/settings/AdsConfiguration.h"
#include "data/settings/BackendConfiguration.h"

namespace moonmill {

void SdkConfiguration::Fields(engine::Archive& archive) {
  archive("Environment", Environment);
  archive("DebugSdkEvents", DebugSdkEvents);
  archive("SdkVersion", SdkVersion);
  archive("SupportAddress", SupportAddress);
  archive("AnalyticsConfiguration", AnalyticsConfiguration);
  archive("BackendConfiguration", BackendConfiguration);
  archive("AdsConfiguration", AdsConfiguration);
}

}  // namespace moonmill
