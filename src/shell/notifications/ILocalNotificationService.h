/*
 * Defines how the game queues, sends, cancels and clears local notifications. A notification is
 * either built by hand from `CreateNotification` or sent through an overload that fills it in.
 * `Initialize` comes first, and the focus and foreground calls then tell the service when to take
 * the queue back or hand it to the platform.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "services/notifications/NotificationPlatform.h"
#include "shell/notifications/LocalNotificationsModel.h"

namespace moonmill {

struct PendingNotification {
  // Asks for the entry to be sent again after a return to the foreground has cleared the queue; it
  // matters in the mode that clears and reschedules.
  bool Reschedule = false;
  services::NotificationPtr Notification;
};

using PendingPtr = std::shared_ptr<PendingNotification>;

// Until it is initialised it has no platform, does nothing and gives null.
class ILocalNotificationService {
 public:
  virtual ~ILocalNotificationService() = default;

  virtual services::NotificationPlatform* Platform() const = 0;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
  virtual void Initialize(std::vector<LocalNotificationModel> notifications,
                          const std::vector<services::NotificationChannel>& channels) = 0;
  virtual void OnDestroy() = 0;

  // The result is the queue's own entry, so a flag set on it afterwards takes effect there.
  virtual PendingPtr ScheduleNotification(const services::NotificationPtr& notification) = 0;
  virtual void SendNotification(const services::NotificationPtr& notification, bool reschedule) = 0;
  // Replaces the last one sent by that configured id. An unknown id, or a delay beyond 32 bits, does nothing.
  virtual void SendNotification(const std::string& notificationId, double seconds) = 0;
  // An empty `channelId` selects the default channel, the first one given to `Initialize`.
  virtual services::NotificationPtr SendNotification(const std::string& title, const std::string& body,
                                                     engine::DateTime deliveryTime,
                                                     std::optional<int32_t> badgeNumber, bool reschedule,
                                                     const std::string& channelId,
                                                     const std::string& smallIcon,
                                                     const std::string& largeIcon) = 0;
  virtual services::NotificationPtr CreateNotification() = 0;

  // Cancelling withdraws a notification still to come; dismissing removes one already on display
  // and leaves the queue alone.
  virtual void CancelNotification(int32_t notificationId) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void DismissNotification(int32_t notificationId) = 0;
  virtual void DismissAllNotifications() = 0;

  // Drops the queued notifications whose time has passed.
  virtual void Update() = 0;
  virtual void SetInitialLocalNotifications() = 0;
  virtual void SetOnSaveLocalNotifications() = 0;
  virtual void OnForegrounding() = 0;
};

}  // namespace moonmill
