#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/time/DateTime.h"
#include "services/notifications/IGameNotification.h"

namespace services {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::High;
  bool CanBypassDnd = false;
  bool CanShowBadge = true;
  bool EnableLights = false;
  bool EnableVibration = true;
  LockScreenVisibility Visibility = LockScreenVisibility::Public;
  std::vector<int64_t> VibrationPattern;
};

// The device's notification service.
class NotificationPlatform {
 public:
  virtual ~NotificationPlatform() = default;

  // A notification fell due while the game was running.
  engine::Event<NotificationPtr> OnNotificationReceived;

  // The first one is the default channel.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual NotificationPtr CreateNotification() = 0;
  // Gives it an id if it has none, and replaces a scheduled one with the same id. Throws for a notification
  // that this platform did not make.
  virtual void ScheduleNotification(IGameNotification& notification) = 0;

  // Cancelling is for those that are scheduled, and dismissing for those that are shown.
  virtual void CancelNotification(int32_t id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissNotification(int32_t id) = 0;
  virtual void DismissAllDisplayedNotifications() = 0;

  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
};

// The device's clock, in the local time by which notifications are delivered.
engine::DateTime LocalNow();

}  // namespace services
