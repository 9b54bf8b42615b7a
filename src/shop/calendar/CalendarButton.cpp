/*
 * Keeps the button's Interactable in step with the calendar's availability, and opens the dialog
 * on request.
 */
#include "shop/calendar/CalendarButton.h"

#include "core/startup/DependencyManager.h"
#include "shop/calendar/CalendarManager.h"

namespace moonmill {

void CalendarButton::Fields(engine::Archive& archive) {
  archive("CalendarDialogButton", CalendarDialogButton);
  archive("CalendarDialog", CalendarDialog);
  archive.Action("OpenCalendar", &CalendarButton::OpenCalendar);
}

void CalendarButton::OnEnable() {
  // The calendar is asked about in the handler, not here, because the answer depends on loaded
  // data. OnDisable drops the subscription, so a disabled button is not called.
  DependencyManager::OnEverythingLoaded.Add(this, &CalendarButton::EverythingLoaded);
}

void CalendarButton::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void CalendarButton::EverythingLoaded() {
  CalendarDialogButton->Interactable = CalendarManager::Instance->IsCalendarAvailable();
}

void CalendarButton::OpenCalendar() {
  CalendarDialog->Object().SetActive(true);
  CalendarDialog->Initialize();
}

}  // namespace moonmill
