#pragma once

#include <map>

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Counts the reasons for each red dot, so that a dot stays while any of them holds.
class InGameNotificationManager : public LoadableSingleton<InGameNotificationManager> {
 public:
  // At every showing, not only the first.
  static inline engine::Event<std::string> OnShowNotification;
  static inline engine::Event<std::string> OnHideNotification;

  void StartLoading() override;

  virtual void CheckInitialNotifications() {}
  // Takes away one count; false when there was none.
  virtual bool ClearNotification(const std::string& id);
  virtual void ShowNotification(const std::string& id);
  virtual bool HasActiveNotification(const std::string& id) const {
    return _activeNotifications.contains(id);
  }

 protected:
  // No count is below 1.
  std::map<std::string, int> _activeNotifications;
};

}  // namespace moonmill
