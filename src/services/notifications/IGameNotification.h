#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace services {

// A reminder for the player. `NotificationPlatform::CreateNotification` makes one.
class IGameNotification {
 public:
  virtual ~IGameNotification() = default;

  std::optional<int32_t> Id;
  std::string Title;
  std::string Body;
  std::string Subtitle;
  // The channel's id.
  std::string Group;
  std::optional<int32_t> BadgeNumber;
  // Local time; without one it is due at once.
  std::optional<engine::DateTime> DeliveryTime;
  std::string SmallIcon;
  std::string LargeIcon;

  // Whether it has been handed to the platform.
  virtual bool Scheduled() const = 0;
};

using NotificationPtr = std::shared_ptr<IGameNotification>;

}  // namespace services
