#pragma once

#include "core/widgets/InGameNotificationDot.h"

namespace moonmill {

// A red dot beside a `PockleIconGridItem`, shown only while that icon's Pockle is new.
class NewPockleDotNotification : public InGameNotificationDot {
 public:
  void Initialize();
  void CheckIfShouldShowNotification() override;
  void ShowNotification() override { EnableNotification(); }
  void EnableNotification() override;
  bool IsActive() const { return Notif && Notif->ActiveSelf(); }

 private:
  // The dot waits for `Initialize`.
  void OnEnable() override {}

  bool IsNew() const;

  std::string _pockleId;
};

}  // namespace moonmill
