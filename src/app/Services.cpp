#include "app/Game.h"
#include "engine/scene/Engine.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/cloud/CloudServices.h"
#include "services/notifications/DesktopNotifications.h"
#include "services/store/LocalStore.h"

namespace moonmill {

void ProvideServices() {
  // Each is the local one: it does its job on this machine, with no account and no network.
  services::ProvideLocalCloud();
  engine::Provide<services::AdNetwork>(std::make_shared<services::LocalAdNetwork>());
  engine::Provide<services::Store>(std::make_shared<services::LocalStore>());
  engine::Provide<services::NotificationPlatform>(std::make_shared<services::DesktopNotifications>());
  services::ProvideLocalAnalytics();
}

}  // namespace moonmill
