/*
 * Registers the local implementation of each analytics interface with the engine, so that code can
 * ask for the interface alone.
 */
#include "services/analytics/AnalyticsServices.h"

#include "engine/scene/Engine.h"
#include "services/analytics/AdvertisingIds.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/EventLog.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/analytics/SocialSdk.h"

namespace services {

void ProvideLocalAnalytics() {
  // The journals share this folder but have a file each, which keeps the clients' entries apart.
  // `LocalAdvertisingIds` takes no path, as it merely hands back its `Answer`.
  const std::filesystem::path folder = engine::DataFolder() + "/analytics";
  engine::Provide<EventLog>(std::make_shared<LocalEventLog>(folder / "events.jsonl"));
  engine::Provide<ProductAnalytics>(std::make_shared<LocalProductAnalytics>(folder / "product.jsonl"));
  engine::Provide<Attribution>(std::make_shared<LocalAttribution>(folder / "attribution.jsonl"));
  engine::Provide<SocialSdk>(std::make_shared<LocalSocialSdk>(folder / "social.jsonl"));
  engine::Provide<AdvertisingIds>(std::make_shared<LocalAdvertisingIds>());
}

}  // namespace services
