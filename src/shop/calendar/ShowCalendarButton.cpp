/*
 * Opens the calendar at a tap and shows or hides its button whenever the game state changes or a
 * tutorial is completed.
 */
#include "shop/calendar/ShowCalendarButton.h"

#include "core/panels/PanelsEvents.h"
#include "shop/calendar/GlimmetCalendarManager.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void ShowCalendarButton::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive.Action("ShowCalendar", &ShowCalendarButton::ShowCalendar);
}

void ShowCalendarButton::ShowCalendar() {
  // Needs no callback to set the panel up: CalendarDialog initializes itself when enabled, once
  // the manager has loaded.
  PanelsEvents::ShowPanel("CalendarDialog", PanelBehavior::KeepInStack);
}

void ShowCalendarButton::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(this, &ShowCalendarButton::Refresh);
  TutorialsEvents::OnTutorialCompleted.Add(this, &ShowCalendarButton::Refresh);
}

void ShowCalendarButton::OnDisable() {
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
}

void ShowCalendarButton::Refresh() {
  if (!Content) return;
  // Uses the same IsOffered test as the panel that opens by itself, so the two agree.
  Content->SetActive(GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP &&
                     GlimmetCalendarManager::IsOffered());
}

}  // namespace moonmill
