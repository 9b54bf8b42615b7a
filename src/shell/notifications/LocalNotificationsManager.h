/*
 * Gives features one place to send, schedule, cancel and dismiss local notifications, by
 * forwarding to a LocalNotificationService that it owns. StartLoading calls Initialize, which sets
 * the service up from config. The create, schedule, cancel and dismiss calls pass through
 * InitializedService and so depend on that order, while the sending calls go straight to the
 * service.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/startup/LoadableSingleton.h"
#include "engine/time/DateTime.h"
#include "shell/notifications/ILocalNotificationService.h"
#include "shell/notifications/LocalNotificationService.h"

namespace moonmill {

// Where features ask for reminders. They reach the device only when the game loses focus, and all are
// cancelled when it comes back.
class LocalNotificationsManager : public LoadableSingleton<LocalNotificationsManager> {
 public:
  bool AutoBadging = true;
  // Set at the start of Initialize, not at its end, so it does not prove that a config was found.
  bool Initialized = false;
  // Fields archives these three under their own names. Initialize reads them once to build the
  // channel, so a later change does not reach the service.
  std::string DefaultChannelId = "game_channel0";
  std::string DefaultChannelName = "Default Game Channel";
  std::string DefaultChannelDescription = "Generic Notifications";

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;
  void Initialize();

  // By its id in "local_notifications"; replaces the last one of that id. An endless delay does nothing.
  virtual void SendNotification(const std::string& notificationId, double seconds) {
    // No check of Initialized here, unlike in CreateNotification, so an early call does not throw
    // in this class.
    _notificationService.SendNotification(notificationId, seconds);
  }
  void SendNotification(const services::NotificationPtr& notification, bool reschedule) {
    _notificationService.SendNotification(notification, reschedule);
  }
  // Takes a moment in time, where the overload by id takes a delay in seconds. Left out, the
  // optional arguments mean no badge number, no rescheduling, and empty strings for the channel
  // and both icons.
  services::NotificationPtr SendNotification(const std::string& title, const std::string& body,
                                             engine::DateTime deliveryTime,
                                             std::optional<int32_t> badgeNumber = {}, bool reschedule = false,
                                             const std::string& channelId = {},
                                             const std::string& smallIcon = {},
                                             const std::string& largeIcon = {});
  // Initialize calls this last, even when no config was loaded.
  virtual void SetInitialLocalNotifications() { _notificationService.SetInitialLocalNotifications(); }
  virtual void SetOnSaveLocalNotifications() { _notificationService.SetOnSaveLocalNotifications(); }

  // These throw before `Initialize`.
  services::NotificationPtr CreateNotification() { return InitializedService().CreateNotification(); }
  PendingPtr ScheduleNotification(const services::NotificationPtr& notification) {
    return InitializedService().ScheduleNotification(notification);
  }
  void CancelNotification(int32_t notificationId) { InitializedService().CancelNotification(notificationId); }
  void CancelAllNotifications() { InitializedService().CancelAllNotifications(); }
  void DismissNotification(int32_t notificationId) {
    InitializedService().DismissNotification(notificationId);
  }
  void DismissAllNotifications() { InitializedService().DismissAllNotifications(); }

  // Refers to the service's own vector, so it is valid only as long as this manager lives.
  const std::vector<LocalNotificationModel>& GetLocalNotifications() const {
    return _notificationService.LocalNotifications();
  }

 private:
  void OnEnable() override;
  void OnDisable() override;
  // The service is a plain member, so it learns of the destruction through this call.
  void OnDestroy() override { _notificationService.OnDestroy(); }
  void OnFocus(bool focused) override;

  ILocalNotificationService& InitializedService();
  engine::Routine UpdateEverySecond();

  // Built with the default mode, QueueAndClear: bits 1 and 2 are set and RescheduleAfterClearing
  // is not.
  LocalNotificationService _notificationService;
};

}  // namespace moonmill
