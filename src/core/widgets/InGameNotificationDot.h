#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shows a red dot while the notification manager holds its id.
class InGameNotificationDot : public engine::Component {
 public:
  std::string NotificationId;
  engine::Ref<engine::SceneObject> Notif;

  void Fields(engine::Archive& archive) override;

  // Show and hide answer a change; enable and disable catch up with the present state.
  virtual void CheckShowNotification(const std::string& id);
  virtual void ShowNotification() { SetDotActive(true); }
  virtual void EnableNotification() { SetDotActive(true); }
  virtual void CheckHideNotification(const std::string& id);
  virtual void HideNotification() { SetDotActive(false); }
  virtual void DisableNotification() { SetDotActive(false); }
  virtual void CheckIfShouldShowNotification();

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SetDotActive(bool active);
};

}  // namespace moonmill
