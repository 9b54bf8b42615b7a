/*
 * Keeps a dot in step with the notification manager in two ways. Events for its own id switch it
 * directly, while enabling and the end of loading make it ask the manager for the present state.
 * The subscriptions are made at creation and are not tied to enabling.
 */
#include "core/widgets/InGameNotificationDot.h"

#include "core/startup/DependencyManager.h"
#include "core/widgets/InGameNotificationManager.h"

namespace moonmill {

void InGameNotificationDot::Fields(engine::Archive& archive) {
  archive("NotificationId", NotificationId);
  archive("Notif", Notif);
}

void InGameNotificationDot::OnCreate() {
  DependencyManager::OnEverythingLoaded.Add(this, &InGameNotificationDot::CheckIfShouldShowNotification);
  InGameNotificationManager::OnShowNotification.Add(this, &InGameNotificationDot::CheckShowNotification);
  InGameNotificationManager::OnHideNotification.Add(this, &InGameNotificationDot::CheckHideNotification);
}

void InGameNotificationDot::OnEnable() {
  // Without a manager the dot stays as it is until everything has loaded. A manager that exists
  // but has not filled its counts yet is asked again then.
  if (InGameNotificationManager::Instance) CheckIfShouldShowNotification();
}

void InGameNotificationDot::CheckShowNotification(const std::string& id) {
  // An empty id matches nothing, not even a dot whose own id is empty.
  if (!id.empty() && id == NotificationId) ShowNotification();
}

void InGameNotificationDot::CheckHideNotification(const std::string& id) {
  if (!id.empty() && id == NotificationId) HideNotification();
}

void InGameNotificationDot::CheckIfShouldShowNotification() {
  const auto manager = InGameNotificationManager::Instance;
  // A missing manager or an empty id hides the dot.
  if (!NotificationId.empty() && manager && manager->HasActiveNotification(NotificationId)) {
    EnableNotification();
  } else {
    DisableNotification();
  }
}

void InGameNotificationDot::SetDotActive(bool active) {
  if (Notif) Notif->SetActive(active);
}

}  // namespace moonmill
