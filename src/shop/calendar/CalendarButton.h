#pragma once

#include "engine/ui/Button.h"
#include "shop/calendar/CalendarDialog.h"

namespace moonmill {

// Makes a button usable only when loading has found a calendar, and can open a dialog that no panel manager
// owns.
class CalendarButton : public engine::Component {
 public:
  engine::Ref<engine::Button> CalendarDialogButton;
  engine::Ref<moonmill::CalendarDialog> CalendarDialog;

  void Fields(engine::Archive& archive) override;

  void OpenCalendar();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void EverythingLoaded();
};

}  // namespace moonmill
