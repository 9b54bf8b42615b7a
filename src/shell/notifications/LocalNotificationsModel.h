#pragma once

#include <string>
#include <vector>

#include "engine/serial/Archive.h"

namespace moonmill {

struct LocalNotificationConstants {
  static constexpr const char* SEND_ON_START = "start";
  static constexpr const char* SEND_ON_SAVE = "save";
  static constexpr const char* SEND_ON_START_AND_SAVE = "start_and_save";
};

struct LocalNotificationModel {
  // What features send it by, and the key of its texts.
  std::string Id;
  // One of the constants; with any other it goes out only when a feature sends it.
  std::string SendType;
  // Seconds added to the sender's delay.
  double Offset = 0;
  std::string SmallIcon;
  std::string LargeIcon;
  // The platform's id of the last one sent in this run, or -1.
  int32_t LastNotifId = -1;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("SendType", SendType);
    archive("Offset", Offset);
    archive("SmallIcon", SmallIcon);
    archive("LargeIcon", LargeIcon);
    archive("LastNotifId", LastNotifId);
  }
};

// The document "local_notifications".
struct LocalNotificationsModel {
  std::vector<LocalNotificationModel> Notifications;
  bool CancelAllOnStart = true;

  void Fields(engine::Archive& archive) {
    archive("Notifications", Notifications);
    archive("CancelAllOnStart", CancelAllOnStart);
  }
};

}  // namespace moonmill
