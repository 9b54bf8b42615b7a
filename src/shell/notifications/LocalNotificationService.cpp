/*
 * Keeps a list of pending notifications beside the platform's own schedule. In queue mode, timed
 * ones stay in that list until focus is lost; they are then given to the platform, and those that
 * should survive are written to a file. When focus returns, the platform's schedule is cancelled
 * and the list is rebuilt from the file. Outside queue mode they are scheduled at once. Delivery
 * in the foreground and expiry both remove an entry and raise an event with it.
 */
#include "shell/notifications/LocalNotificationService.h"

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "core/helpers/LogHelper.h"
#include "engine/scene/Engine.h"
#include "engine/scene/System.h"
#include "engine/text/Strings.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Localization.h"
#include "services/notifications/IGameNotification.h"

namespace moonmill {

using services::LocalNow;
using services::NotificationPtr;

void LocalNotificationService::Initialize(std::vector<LocalNotificationModel> notifications,
                                          const std::vector<services::NotificationChannel>& channels) {
  _platform = &engine::Use<services::NotificationPlatform>();
  for (const auto& channel : channels) _platform->RegisterChannel(channel);
  // With no channels given, the default stays as it was.
  if (!channels.empty()) _defaultChannelId = channels.front().Id;
  _localNotifications = std::move(notifications);
  _platform->OnNotificationReceived.Add(this, &LocalNotificationService::NotificationReceived);
  // A serializer that is already set is kept. One must exist before the next call, which reads the
  // stored queue.
  if (!Serializer) Serializer.emplace(std::filesystem::path(engine::DataFolder()) / "notifications.bin");
  OnForegrounding();
}

void LocalNotificationService::OnDestroy() {
  if (_platform) _platform->OnNotificationReceived.RemoveAll(this);
  // The null platform is what the other methods test, so later calls fall through their guards.
  _platform = nullptr;
}

void LocalNotificationService::OnApplicationFocus(bool hasFocus) {
  if (!_platform) return;
  if (hasFocus) {
    _platform->CancelAllScheduledNotifications();
    _platform->DismissAllDisplayedNotifications();
    OnForegrounding();
  } else {
    OnBackground();
    if (Has(OperatingMode::Queue)) HandOverQueue();
    // Comes after the handover because `StoreQueue` keeps only entries that are already scheduled.
    StoreQueue();
  }
}

void LocalNotificationService::OnForeground() {
  if (_platform) _platform->OnForeground();
  _inForeground = true;
}

void LocalNotificationService::OnBackground() {
  if (_platform) _platform->OnBackground();
  _inForeground = false;
}

void LocalNotificationService::OnForegrounding() {
  if (!_platform) return;
  // The stored file replaces the list in memory, so entries that were not written when focus was
  // lost are gone.
  PendingNotifications.clear();
  OnForeground();
  const bool clears = Has(OperatingMode::ClearOnForegrounding);
  // Must come before the loop, or it would cancel what the loop sends again.
  if (clears) CancelAllNotifications();
  for (const NotificationPtr& stored : Serializer->Deserialize(*_platform)) {
    if (stored->DeliveryTime <= LocalNow()) continue;
    if (!clears) {
      // Goes straight into the list, without passing through the scheduling path.
      PendingNotifications.push_back(std::make_shared<PendingNotification>(false, stored));
    } else if (Has(OperatingMode::RescheduleAfterClearing)) {
      // Passing true marks the entry again, so it also survives the next return.
      SendNotification(stored, true);
    }
  }
}

PendingPtr LocalNotificationService::ScheduleNotification(const NotificationPtr& notification) {
  if (!_platform || !notification) return nullptr;
  // Without a delivery time there is nothing to wait for, so even queue mode sends such a
  // notification at once.
  if (!Has(OperatingMode::Queue) || !notification->DeliveryTime) {
    _platform->ScheduleNotification(*notification);
  } else if (notification->Id) {
    // An entry with the same id is replaced, not duplicated.
    TakePending(*notification->Id);
  } else {
    notification->Id = NewId();
  }
  return PendingNotifications.emplace_back(std::make_shared<PendingNotification>(false, notification));
}

void LocalNotificationService::SendNotification(const NotificationPtr& notification, bool reschedule) {
  if (const PendingPtr pending = ScheduleNotification(notification)) pending->Reschedule = reschedule;
}

void LocalNotificationService::SendNotification(const std::string& notificationId, double seconds) {
  const auto model = std::ranges::find(_localNotifications, notificationId, &LocalNotificationModel::Id);
  if (model == _localNotifications.end()) return;
  const double delay = model->Offset + seconds;
  // With an offset of 3600, a call with 60 seconds gives 3660. The test precedes the cancelling
  // below, so a refused delay leaves the earlier notification in place.
  if (delay > INT32_MAX) return;
  // -1 means that nothing has been sent for this model yet.
  if (model->LastNotifId != -1) {
    LogHelper::LogSdk(engine::Format("Canceling previous Local notif {0}", model->Id));
    CancelNotification(model->LastNotifId);
  }
  const std::string title =
      engine::Localization::Get(engine::Format("LocalNotification_Title_{0}", model->Id));
  const std::string body =
      engine::Localization::Get(engine::Format("LocalNotification_Description_{0}", model->Id));
  const NotificationPtr sent = SendNotification(title, body, LocalNow().AddSeconds(delay), std::nullopt,
                                                false, {}, model->SmallIcon, model->LargeIcon);
  LogHelper::LogSdk(engine::Format("Scheduling Local notif {0} in {1}s", model->Id, delay));
  if (sent && sent->Id) model->LastNotifId = *sent->Id;
}

NotificationPtr LocalNotificationService::SendNotification(const std::string& title, const std::string& body,
                                                           engine::DateTime deliveryTime,
                                                           std::optional<int32_t> badgeNumber,
                                                           bool reschedule, const std::string& channelId,
                                                           const std::string& smallIcon,
                                                           const std::string& largeIcon) {
  NotificationPtr notification = CreateNotification();
  if (!notification) return nullptr;
  notification->Title = title;
  notification->Body = body;
  notification->Group = channelId.empty() ? _defaultChannelId : channelId;
  notification->DeliveryTime = deliveryTime;
  notification->SmallIcon = smallIcon;
  notification->LargeIcon = largeIcon;
  notification->BadgeNumber = badgeNumber;
  SendNotification(notification, reschedule);
  return notification;
}

NotificationPtr LocalNotificationService::CreateNotification() {
  return _platform ? _platform->CreateNotification() : nullptr;
}

void LocalNotificationService::CancelNotification(int32_t notificationId) {
  if (_platform) _platform->CancelNotification(notificationId);
  // The entry may be waiting here without the platform knowing of it, so both places are cleared.
  TakePending(notificationId);
}

void LocalNotificationService::CancelAllNotifications() {
  if (_platform) _platform->CancelAllScheduledNotifications();
  DismissAllNotifications();
  PendingNotifications.clear();
}

void LocalNotificationService::DismissNotification(int32_t notificationId) {
  if (_platform) _platform->DismissNotification(notificationId);
}

void LocalNotificationService::DismissAllNotifications() {
  if (_platform) _platform->DismissAllDisplayedNotifications();
}

void LocalNotificationService::Update() {
  if (!Has(OperatingMode::Queue)) return;
  // Works from a copy, because entries are erased during the loop and listeners may change the
  // list too.
  const std::vector<PendingPtr> queue = PendingNotifications;
  for (const PendingPtr& pending : std::vector(queue.rbegin(), queue.rend())) {
    const auto& time = pending->Notification->DeliveryTime;
    // Entries without a time do not expire, nor does one due at this very moment.
    if (!time || *time >= LocalNow()) continue;
    std::erase(PendingNotifications, pending);
    LocalNotificationExpired.Raise(pending);
  }
}

void LocalNotificationService::SendAllOfType(std::string_view sendType) {
  for (const LocalNotificationModel& model : _localNotifications) {
    // Models marked for both occasions go out whichever type is asked for.
    if (model.SendType == sendType || model.SendType == LocalNotificationConstants::SEND_ON_START_AND_SAVE)
      SendNotification(model.Id, 0);
  }
}

std::vector<PendingPtr>::iterator LocalNotificationService::FindPending(int32_t id) {
  // The id is optional, and an entry without one matches no number.
  return std::ranges::find_if(PendingNotifications,
                              [id](const PendingPtr& pending) { return pending->Notification->Id == id; });
}

PendingPtr LocalNotificationService::TakePending(int32_t id) {
  const auto found = FindPending(id);
  if (found == PendingNotifications.end()) return nullptr;
  // Copied before the erase, so the entry outlives its place in the list.
  PendingPtr taken = *found;
  PendingNotifications.erase(found);
  return taken;
}

// A hash of the time, stepped past the ids in use: several may be queued within one tick of the clock.
int32_t LocalNotificationService::NewId() {
  const engine::DateTime now = LocalNow();
  // Takes the ticks within the current second, then divides by ten: 1,234,567 becomes 123456.
  const int64_t microseconds = now.Ticks() % engine::TimeSpan::TicksPerSecond / 10;
  uint32_t hash = 0;
  // Dropping the century leaves 12 digits, and the padded microseconds add 6. Character codes are
  // hashed, so a start of "25" gives 50, then 50 * 31 + 53 = 1603; the unsigned type makes
  // overflow wrap harmlessly.
  for (const char digit : now.Format("yyyyMMddHHmmss").substr(2) + engine::Format("{0:000000}", microseconds))
    hash = hash * 31 + digit;
  while (FindPending(static_cast<int32_t>(hash & INT32_MAX)) != PendingNotifications.end()) ++hash;
  // The mask clears the top bit, so an id is not negative and cannot be taken for the -1 of an
  // unsent model.
  return static_cast<int32_t>(hash & INT32_MAX);
}

void LocalNotificationService::HandOverQueue() {
  const engine::DateTime earliest = LocalNow().AddSeconds(MinimumNotificationTime);
  // Drops unscheduled entries due too soon to hand over: with a minimum of 5 seconds, one due in 3
  // goes and one due in 5 stays. A missing time counts as `earliest`, so it is kept.
  std::erase_if(PendingNotifications, [earliest](const PendingPtr& pending) {
    return !pending->Notification->Scheduled() &&
           pending->Notification->DeliveryTime.value_or(earliest) < earliest;
  });
  // A single badge number set by a caller turns automatic numbering off for the whole list.
  const bool numbered =
      AutoBadging && std::ranges::none_of(PendingNotifications, [](const PendingPtr& pending) {
        return pending->Notification->BadgeNumber.has_value();
      });
  if (numbered) NumberBadges();
  for (auto pending = PendingNotifications.rbegin(); pending != PendingNotifications.rend(); ++pending) {
    services::IGameNotification& notification = *(*pending)->Notification;
    if (!notification.Scheduled()) _platform->ScheduleNotification(notification);
    // Cleared after the platform has it; a number left behind would look like a caller's own at
    // the next handover and stop the numbering.
    if (numbered) notification.BadgeNumber.reset();
  }
}

void LocalNotificationService::NumberBadges() {
  // Untimed entries sort last, and equal times keep their queue order.
  std::ranges::stable_sort(PendingNotifications, {}, [](const PendingPtr& pending) {
    const auto& time = pending->Notification->DeliveryTime;
    return time ? time->Ticks() : INT64_MAX;
  });
  int32_t badge = 0;
  for (const PendingPtr& pending : PendingNotifications) {
    services::IGameNotification& notification = *pending->Notification;
    // Unscheduled entries due at 9:00 and 12:00 get 1 and 2; an untimed one gets no number and
    // does not advance the count.
    if (notification.DeliveryTime && !notification.Scheduled()) notification.BadgeNumber = ++badge;
  }
}

void LocalNotificationService::StoreQueue() const {
  std::vector<NotificationPtr> stored;
  for (const PendingPtr& pending : PendingNotifications) {
    // If a return clears the list, only entries marked for rescheduling are worth storing, and
    // only in the mode that does so; without clearing, the mark is not needed.
    const bool outlastsReturn = !Has(OperatingMode::ClearOnForegrounding) ||
                                (Has(OperatingMode::RescheduleAfterClearing) && pending->Reschedule);
    if (outlastsReturn && pending->Notification->Scheduled() && pending->Notification->DeliveryTime)
      stored.push_back(pending->Notification);
  }
  Serializer->Serialize(stored);
}

void LocalNotificationService::NotificationReceived(const NotificationPtr& notification) {
  // In the background the entry stays listed; the next return to the foreground rebuilds the list
  // without those whose time has passed.
  if (!_inForeground) return;
  if (const PendingPtr delivered = TakePending(*notification->Id))
    LocalNotificationDelivered.Raise(delivered);
}

}  // namespace moonmill
