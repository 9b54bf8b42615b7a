#pragma once

#include "core/panels/PanelsEvents.h"
#include "shop/calendar/CalendarDialog.h"

namespace moonmill {

// The calendar as a panel of the main manager.
class GobbertCalendar : public CalendarDialog {
 public:
  void Fields(engine::Archive& archive) override {
    CalendarDialog::Fields(archive);
    archive.Action("Close", &GobbertCalendar::Close);
  }

  void Close() { PanelsEvents::Back(0); }
};

}  // namespace moonmill
