/*
 * Logs each message, then shows it through libnotify if there is a window and the library starts.
 * The library is initialised by the first popup that needs it and stays so for later ones.
 */
#include "services/notifications/DesktopPopup.h"

#include <libnotify/notify.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace services {

DesktopPopup::DesktopPopup(const std::string& title, const std::string& body) {
  engine::LogInfo("Notification: " + title + " - " + body);
  if (!engine::Engine::Options().HasWindow || !(notify_is_initted() || notify_init("Moonmill"))) return;
  _popup = notify_notification_new(title.c_str(), body.c_str(), engine::Assets::Locate("icon.png").c_str());
  if (notify_notification_show(_popup, nullptr)) return;
  engine::LogInfo("No notification daemon answered");
  g_object_unref(_popup);
  // A null pointer tells the destructor that there is nothing to close or release.
  _popup = nullptr;
}

DesktopPopup::~DesktopPopup() {
  if (!_popup) return;
  notify_notification_close(_popup, nullptr);
  g_object_unref(_popup);
}

}  // namespace services
