/*
 * Keeps copies of scheduled notifications by id and delivers them once their local time has come.
 * Run looks for due ones in the Completions and Paused phases, so delivery goes on while the game
 * is paused. Every delivery raises the event, but a popup appears only in the background.
 */
#include "services/notifications/DesktopNotifications.h"

#include <stdexcept>

#include "engine/time/DateTime.h"

namespace services {

namespace {

struct DesktopNotification : IGameNotification {
  bool Scheduled() const override { return HandedOver; }

  bool HandedOver = false;
};

}  // namespace

NotificationPtr DesktopNotifications::CreateNotification() { return std::make_shared<DesktopNotification>(); }

void DesktopNotifications::ScheduleNotification(IGameNotification& notification) {
  auto* own = dynamic_cast<DesktopNotification*>(&notification);
  if (!own)
    throw std::invalid_argument(
        "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
  // The id is written to the caller's object too, so that the caller can cancel by it.
  if (!own->Id) own->Id = ++_lastId;
  if (own->Group.empty() && !_channels.empty()) own->Group = _channels.front().Id;
  own->HandedOver = true;
  _scheduled[*own->Id] = std::make_shared<DesktopNotification>(*own);
}

void DesktopNotifications::Run(engine::Phase phase) {
  if (_scheduled.empty() || (phase != engine::Phase::Completions && phase != engine::Phase::Paused)) return;
  const engine::DateTime now = LocalNow();
  // Deliver erases from the map, which would upset a loop over it, so the due ones are collected
  // first.
  std::vector<NotificationPtr> due;
  for (const auto& [id, notification] : _scheduled) {
    // Without a delivery time this compares now with now, so the notification is due at once.
    if (notification->DeliveryTime.value_or(now) <= now) due.push_back(notification);
  }
  for (const NotificationPtr& notification : due) Deliver(notification);
}

void DesktopNotifications::Deliver(const NotificationPtr& notification) {
  const int32_t id = *notification->Id;
  _scheduled.erase(id);
  if (!_inForeground) {
    // try_emplace would keep an existing popup with this id. Erasing it first withdraws the old
    // message and makes room for the new one.
    _shown.erase(id);
    _shown.try_emplace(id, notification->Title, notification->Body);
  }
  OnNotificationReceived.Raise(notification);
}

}  // namespace services
