/*
 * Keeps a count for each id and raises the events from which dots are switched.
 */
#include "core/widgets/InGameNotificationManager.h"

namespace moonmill {

void InGameNotificationManager::StartLoading() {
  // Comes before the report, so steps that depend on this one find the counts in place.
  CheckInitialNotifications();
  FinishedLoading(true);
}

bool InGameNotificationManager::ClearNotification(const std::string& id) {
  const auto found = _activeNotifications.find(id);
  if (found == _activeNotifications.end()) return false;
  // After two showings the first clearing only lowers 2 to 1, and the second raises the event. The
  // entry is taken out first, so a listener that asks about the id already gets false.
  if (--found->second == 0) OnHideNotification.Raise(_activeNotifications.extract(found).key());
  return true;
}

void InGameNotificationManager::ShowNotification(const std::string& id) {
  ++_activeNotifications[id];
  OnShowNotification.Raise(id);
}

}  // namespace moonmill
