/*
 * Holds notifications back while the game is in front and passes them to a NotificationPlatform
 * later, as the bits of an OperatingMode decide. The waiting ones sit in PendingNotifications, and
 * the configured models are kept apart in _localNotifications. LocalNotificationsManager drives
 * the service: it calls Initialize with the models and channels, Update once a second, and
 * OnApplicationFocus when focus changes. The start and save hooks share SendAllOfType and differ
 * only in the send type they pass.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Kernel.h"
#include "engine/time/DateTime.h"
#include "services/notifications/NotificationPlatform.h"
#include "shell/notifications/ILocalNotificationService.h"
#include "shell/notifications/NotificationFile.h"

namespace moonmill {

// Flags.
enum class OperatingMode {
  // Has no bit of its own, so `Has(NoQueue)` is false in whatever mode; test for the absence of
  // Queue instead.
  NoQueue = 0,
  Queue = 1,
  ClearOnForegrounding = 2,
  RescheduleAfterClearing = 4,
  // The combined modes are sums of the single bits: 3 is 1 + 2, and 7 is 1 + 2 + 4.
  QueueAndClear = 3,
  QueueClearAndReschedule = 7,
};

// Queues notifications while the game is in front, and hands them to the platform when it loses focus.
class LocalNotificationService : public ILocalNotificationService, public engine::Owner {
 public:
  // One that is due sooner than this is not worth handing over.
  static constexpr double MinimumNotificationTime = 2;

  explicit LocalNotificationService(OperatingMode mode = OperatingMode::QueueAndClear) : _mode(mode) {}

  // LocalNotificationsManager overwrites this with its own field before it passes on a focus
  // change.
  bool AutoBadging = true;
  std::optional<NotificationFile> Serializer;
  std::vector<PendingPtr> PendingNotifications;
  engine::Event<PendingPtr> LocalNotificationDelivered;
  engine::Event<PendingPtr> LocalNotificationExpired;

  // A reference to the member, not a copy, so it must not outlive the service.
  const std::vector<LocalNotificationModel>& LocalNotifications() const { return _localNotifications; }

  services::NotificationPlatform* Platform() const override { return _platform; }
  void OnApplicationFocus(bool hasFocus) override;
  void OnForeground() override;
  void OnBackground() override;
  void Initialize(std::vector<LocalNotificationModel> notifications,
                  const std::vector<services::NotificationChannel>& channels) override;
  void OnDestroy() override;

  PendingPtr ScheduleNotification(const services::NotificationPtr& notification) override;
  void SendNotification(const services::NotificationPtr& notification, bool reschedule) override;
  void SendNotification(const std::string& notificationId, double seconds) override;
  services::NotificationPtr SendNotification(const std::string& title, const std::string& body,
                                             engine::DateTime deliveryTime,
                                             std::optional<int32_t> badgeNumber, bool reschedule,
                                             const std::string& channelId, const std::string& smallIcon,
                                             const std::string& largeIcon) override;
  services::NotificationPtr CreateNotification() override;

  void CancelNotification(int32_t notificationId) override;
  void CancelAllNotifications() override;
  void DismissNotification(int32_t notificationId) override;
  void DismissAllNotifications() override;

  void Update() override;
  void SetInitialLocalNotifications() override { SendAllOfType(LocalNotificationConstants::SEND_ON_START); }
  void SetOnSaveLocalNotifications() override { SendAllOfType(LocalNotificationConstants::SEND_ON_SAVE); }
  void OnForegrounding() override;

 private:
  // Pass a single bit. In mode 3, asking for 2 gives 3 & 2 = 2, so true, and asking for 4 gives 0,
  // so false. A combined value is true as soon as one of its bits matches.
  bool Has(OperatingMode flag) const { return (static_cast<int>(_mode) & static_cast<int>(flag)) != 0; }
  void SendAllOfType(std::string_view sendType);
  // The iterator points into PendingNotifications, so adding to or erasing from that vector can
  // invalidate it.
  std::vector<PendingPtr>::iterator FindPending(int32_t id);
  PendingPtr TakePending(int32_t id);
  int32_t NewId();
  void HandOverQueue();
  void NumberBadges();
  void StoreQueue() const;
  void NotificationReceived(const services::NotificationPtr& notification);

  OperatingMode _mode;
  // Starts true, so the service counts as in front before the first focus event arrives.
  bool _inForeground = true;
  services::NotificationPlatform* _platform = nullptr;
  std::string _defaultChannelId;
  std::vector<LocalNotificationModel> _localNotifications;
};

}  // namespace moonmill
