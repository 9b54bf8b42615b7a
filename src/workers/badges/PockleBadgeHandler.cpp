/*
 * Binds a list of badges to one id and keeps at most one of them showing. Events about Pockles,
 * loading and the upgrade currency all lead to `TryNotifications`, which chooses from scratch.
 */
#include "workers/badges/PockleBadgeHandler.h"

#include "core/startup/DependencyManager.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerEvents.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void PockleBadgeHandler::InitializeBadges(const std::string& id) {
  // A later call with another id only rebinds the badges; the events are not subscribed to twice.
  if (!std::exchange(_isSubscribed, true)) Subscribe();
  for (const auto& badge : Notifications) {
    if (badge) badge->Initialize(id);
  }
  TryNotifications();
}

void PockleBadgeHandler::Subscribe() {
  PocklesManager::OnPockleUnlocked.Add(this, &PockleBadgeHandler::TryNotifications);
  PocklesManager::OnPockleChanged.Add(this, &PockleBadgeHandler::TryNotifications);
  PocklesManager::OnPockleEarned.Add(this, &PockleBadgeHandler::TryNotifications);
  PocklesManager::OnPockleLevelUp.Add(this, &PockleBadgeHandler::TryNotifications);
  DependencyManager::OnEverythingLoaded.Add(this, &PockleBadgeHandler::TryNotifications);
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, &PockleBadgeHandler::CurrencyChanged);
}

void PockleBadgeHandler::CurrencyChanged(const std::string& key, int32_t /*delta*/) {
  if (key == CurrencyKeys::Upgrade) TryNotifications();
}

void PockleBadgeHandler::TryNotifications() {
  engine::Ref<PockleBadge> first;
  for (const auto& badge : Notifications) {
    // The strict test leaves a tie with the earlier badge: of priorities 1, 3 and 3, the second
    // wins.
    if (badge && badge->Try() && (!first || badge->CompareTo(*first) < 0)) first = badge;
  }
  for (const auto& badge : Notifications) {
    // If no badge applies, `first` is null and all of them are hidden.
    if (badge) badge->EnableNoticiation(badge.Pointer() == first.Pointer());
  }
}

}  // namespace moonmill
