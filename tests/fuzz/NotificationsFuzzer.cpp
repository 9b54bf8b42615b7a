/*
 * Reads the input as a stored notification file, schedules what was found and requires that as
 * many come back after writing and reading again.
 */
#include "engine/platform/Files.h"
#include "fuzz/BareEngine.h"
#include "fuzz/Require.h"
#include "services/notifications/DesktopNotifications.h"
#include "shell/notifications/NotificationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::BareEngine engine;
  const std::string path = engine::DataFolder() + "/notifications.bin";
  // WriteFile returns something that counts as false when it succeeds.
  fuzz::Require(!engine::WriteFile(path, fuzz::AsText(data, size)), "the input can be written");
  services::DesktopNotifications platform;
  const moonmill::NotificationFile file(path);
  const std::vector<services::NotificationPtr> read = file.Deserialize(platform);
  for (const auto& notification : read) platform.ScheduleNotification(*notification);
  file.Serialize(read);
  // Only the number is compared, not the contents.
  fuzz::Require(file.Deserialize(platform).size() == read.size(), "what was read can be stored again");
  return 0;
}
