/*
 * Loads the "local_notifications" config, gives its models and one default channel to the service,
 * and then ticks that service every second. StartLoading runs Initialize first, so the routine
 * starts only once the setup is done. The Initialized flag guards the rest: focus changes are
 * dropped and InitializedService throws until it is set.
 */
#include "shell/notifications/LocalNotificationsManager.h"

#include <stdexcept>
#include <utility>

#include "core/helpers/ConfigHelper.h"
#include "factory/idle/IdleUserManager.h"
#include "shell/notifications/LocalNotificationsModel.h"

namespace moonmill {

void LocalNotificationsManager::Fields(engine::Archive& archive) {
  LoadableSingleton::Fields(archive);
  archive("AutoBadging", AutoBadging);
  archive("DefaultChannelId", DefaultChannelId);
  archive("DefaultChannelName", DefaultChannelName);
  archive("DefaultChannelDescription", DefaultChannelDescription);
}

void LocalNotificationsManager::StartLoading() {
  Initialize();
  FinishedLoading(true);
  StartRoutine(UpdateEverySecond());
}

void LocalNotificationsManager::Initialize() {
  // The flag is set before the work, because CancelAllNotifications below goes through
  // InitializedService, which throws while it is false. A second call throws here and changes
  // nothing.
  if (std::exchange(Initialized, true)) throw std::logic_error("NotificationsManager already initialized.");
  // Without a config the service gets neither models nor a channel, yet the manager still counts
  // as initialized.
  if (const auto config = ConfigHelper::LoadConfig<LocalNotificationsModel>("local_notifications")) {
    _notificationService.Initialize(config->Notifications,
                                    {{DefaultChannelId, DefaultChannelName, DefaultChannelDescription}});
    // Must come before the start notifications are sent, or it would cancel those as well.
    if (config->CancelAllOnStart) CancelAllNotifications();
  }
  SetInitialLocalNotifications();
}

services::NotificationPtr LocalNotificationsManager::SendNotification(
    const std::string& title, const std::string& body, engine::DateTime deliveryTime,
    std::optional<int32_t> badgeNumber, bool reschedule, const std::string& channelId,
    const std::string& smallIcon, const std::string& largeIcon) {
  return _notificationService.SendNotification(title, body, deliveryTime, badgeNumber, reschedule, channelId,
                                               smallIcon, largeIcon);
}

void LocalNotificationsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  // The event is static and outlives this object, so OnDisable has to take the listener off again.
  IdleUserManager::OnIdleUserSaved.Add(this, &LocalNotificationsManager::SetOnSaveLocalNotifications);
}

void LocalNotificationsManager::OnDisable() { IdleUserManager::OnIdleUserSaved.RemoveAll(this); }

void LocalNotificationsManager::OnFocus(bool focused) {
  if (!Initialized) return;
  // Copied before the service hears of the change, so an edit to the field takes effect at the
  // next focus event.
  _notificationService.AutoBadging = AutoBadging;
  _notificationService.OnApplicationFocus(focused);
}

ILocalNotificationService& LocalNotificationsManager::InitializedService() {
  if (!Initialized) throw std::logic_error("Must call Initialize() first.");
  return _notificationService;
}

engine::Routine LocalNotificationsManager::UpdateEverySecond() {
  while (true) {
    // The update comes before the wait, so the first one does not lag a second behind the start.
    _notificationService.Update();
    co_await engine::Seconds(1);
  }
}

}  // namespace moonmill
