#pragma once

#include <map>
#include <vector>

#include "engine/scene/System.h"
#include "services/notifications/DesktopPopup.h"
#include "services/notifications/IGameNotification.h"
#include "services/notifications/NotificationPlatform.h"

namespace services {

// Keeps what is scheduled for as long as the game runs, and shows on the desktop what falls due while the
// game is in the background.
class DesktopNotifications : public NotificationPlatform, public engine::System {
 public:
  void RegisterChannel(const NotificationChannel& channel) override { _channels.push_back(channel); }
  NotificationPtr CreateNotification() override;
  void ScheduleNotification(IGameNotification& notification) override;

  void CancelNotification(int32_t id) override { _scheduled.erase(id); }
  void CancelAllScheduledNotifications() override { _scheduled.clear(); }
  void DismissNotification(int32_t id) override { _shown.erase(id); }
  void DismissAllDisplayedNotifications() override { _shown.clear(); }

  void OnForeground() override { _inForeground = true; }
  void OnBackground() override { _inForeground = false; }

  // By id, each as it was when it was handed over.
  const std::map<int32_t, NotificationPtr>& Scheduled() const { return _scheduled; }
  bool IsShown(int32_t id) const { return _shown.contains(id); }

 private:
  void Run(engine::Phase phase) override;
  void Deliver(const NotificationPtr& notification);

  std::vector<NotificationChannel> _channels;
  std::map<int32_t, NotificationPtr> _scheduled;
  std::map<int32_t, DesktopPopup> _shown;
  int32_t _lastId = 0;
  bool _inForeground = true;
};

}  // namespace services
