#pragma once

#include <filesystem>
#include <vector>

#include "services/notifications/NotificationPlatform.h"

namespace moonmill {

// Keeps notifications, without their icons, while the game is in the background.
class NotificationFile {
 public:
  explicit NotificationFile(std::filesystem::path path) : _path(std::move(path)) {}

  // Each needs a delivery time.
  void Serialize(const std::vector<services::NotificationPtr>& notifications) const;
  // Nothing from a file that is absent, unreadable or malformed.
  std::vector<services::NotificationPtr> Deserialize(services::NotificationPlatform& platform) const;

 private:
  std::filesystem::path _path;
};

}  // namespace moonmill
