/*
 * Queues the calendar panel whenever the game enters the workshop state, provided the calendar is
 * offered and the active day is still unclaimed.
 */
#include "shop/calendar/GlimmetCalendarManager.h"

#include "core/panels/PanelsEvents.h"
#include "shop/calendar/CalendarDialog.h"
#include "tutorials/TutorialHelper.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void GlimmetCalendarManager::OnEnable() {
  CalendarManager::OnEnable();
  GameStateManager::OnGameStateChanged.Add(this, &GlimmetCalendarManager::GameStateChanged);
}

void GlimmetCalendarManager::OnDisable() {
  CalendarManager::OnDisable();
  GameStateManager::OnGameStateChanged.RemoveAll(this);
}

bool GlimmetCalendarManager::IsOffered() {
  // Instance is tested first, so other code may ask before a manager exists; the later tests then
  // do not run.
  return Instance && Instance->IsCalendarAvailable() &&
         TutorialHelper::Instance->IsLastMandatoryTutorialOver() &&
         TutorialsManager::Instance->IsCompleted("04_Pockles");
}

void GlimmetCalendarManager::GameStateChanged(GameState state) {
  if (state != GameState::WORKSHOP || !IsOffered() || IsDayClaimed(ActiveDay)) return;
  PanelsEvents::ShowPanel("CalendarDialog", PanelBehavior::Queue, [](PanelGameObject* panel) {
    panel->Object().Get<CalendarDialog>()->Initialize();
  });
}

}  // namespace moonmill
