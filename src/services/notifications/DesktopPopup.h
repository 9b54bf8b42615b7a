#pragma once

#include <string>

struct _NotifyNotification;

namespace services {

// A message of the desktop's notification daemon, which is withdrawn when this is destroyed. Without a
// window or a daemon it is only logged.
class DesktopPopup {
 public:
  DesktopPopup(const std::string& title, const std::string& body);
  ~DesktopPopup();
  DesktopPopup(const DesktopPopup&) = delete;
  DesktopPopup& operator=(const DesktopPopup&) = delete;

 private:
  _NotifyNotification* _popup = nullptr;
};

}  // namespace services
