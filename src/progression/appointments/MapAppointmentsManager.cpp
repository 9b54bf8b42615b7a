/*
 * Keeps an unlocked flag and a collection time per appointment in the player store, and works out
 * the remaining time from the latter. Loading and collecting both end by scheduling the
 * notification for the soonest unlocked appointment. GetTimeLeft is more than a query: it may
 * start a timer and raise the ready event.
 */
#include "progression/appointments/MapAppointmentsManager.h"

#include <algorithm>
#include <limits>

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/TimeHelper.h"
#include "data/errors/ErrorReportManager.h"
#include "data/player/PlayerManager.h"
#include "shell/hud/TopHud.h"
#include "shell/notifications/LocalNotificationsManager.h"
#include "shop/events/LimitedTimeEventsManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

namespace {

// Both keys are built from the id, so a changed id in the configuration starts with neither flag
// nor timer.
std::string UnlockedKey(const MapAppointmentModel& model) { return "MapAppointment_" + model.Id; }
std::string CollectedAtKey(const MapAppointmentModel& model) { return "Appointment_Timer_" + model.Id; }

}  // namespace

void MapAppointmentsManager::StartLoading() {
  const std::string key =
      LimitedTimeEventsManager::Instance->GetConfigurationMapping("map_appointments", true);
  // A document that fails to load leaves no appointments, and loading still finishes as a success.
  _appointmentModels = ConfigHelper::LoadConfig<MapAppointmentsModel>(key).value_or(MapAppointmentsModel());
  TryScheduleLocalNotification();
  FinishedLoading(true);
}

std::optional<MapAppointmentModel> MapAppointmentsManager::GetAppointmentModel(const std::string& id) const {
  if (!_appointmentModels.Appointments) return std::nullopt;
  for (const auto& model : *_appointmentModels.Appointments) {
    // Null entries are passed over, and the first of several equal ids wins. The caller gets a
    // copy.
    if (model && model->Id == id) return model;
  }
  return std::nullopt;
}

bool MapAppointmentsManager::IsAppointmentUnlocked(const MapAppointmentModel& model) {
  return PlayerManager::Instance->GetFlag(UnlockedKey(model));
}

void MapAppointmentsManager::SetAppointmentUnlocked(const MapAppointmentModel& model) {
  PlayerManager::Instance->SetFlag(UnlockedKey(model), true);
}

float MapAppointmentsManager::GetTimeLeft(const MapAppointmentModel& model) {
  constexpr int64_t Never = -1;
  const int64_t now = TimeHelper::GetTimeInServer();
  int64_t collectedAt =
      PlayerManager::Instance->GetTimer(CollectedAtKey(model), GameModeManager::CurrentGameMode(), Never);
  if (collectedAt == Never) {
    collectedAt = now - model.Time;
    PlayerManager::Instance->SetTimer(CollectedAtKey(model), collectedAt);
  }
  collectedAt = TimeHelper::CountedFrom(CollectedAtKey(model), collectedAt);
  // With a refill of 300, collected at 1000 and asked at 1100, this is 1000 + (300 - 1100) = 200
  // seconds. The sum is clamped because a stored time may be extreme.
  const auto left = static_cast<float>(engine::AddClamped(collectedAt, model.Time - now));
  if (left <= 0) OnMapAppointmentReadyToCollect.Raise(model.Id);
  return left;
}

// Raises no event for the new state itself; the next GetTimeLeft does.
void MapAppointmentsManager::MakeReady(const MapAppointmentModel& model) {
  if (GetTimeLeft(model) <= 0) return;
  PlayerManager::Instance->SetTimer(CollectedAtKey(model), TimeHelper::GetTimeInServer() - model.Time);
}

float MapAppointmentsManager::GetTimeUntilNextAppointment() const {
  float soonest = std::numeric_limits<float>::infinity();
  if (!_appointmentModels.Appointments) {
    ErrorReportManagerExtension::Log(ErrorReportManager::Instance,
                                     "Unable to get time until next appointment. Null appointment model");
    return soonest;
  }
  for (const auto& model : *_appointmentModels.Appointments) {
    if (!model) {
      ErrorReportManagerExtension::Log(ErrorReportManager::Instance, "Null appointment model");
    } else if (IsAppointmentUnlocked(*model)) {
      // One that is ready gives 0 or less and so wins over those still refilling.
      soonest = std::min(soonest, GetTimeLeft(*model));
    }
  }
  return soonest;
}

void MapAppointmentsManager::CollectAppointment(const MapAppointmentModel& model, bool showPanel) {
  // Only the reveal thaws the balances again.
  if (showPanel) TopHud::Instance->DisableAllAutoUpdate();
  const auto result =
      model.Reward ? model.Reward->ApplyTransaction("MapAppointment", true) : TransactionResultModel();
  // Restarted before the notification is scheduled, which would otherwise still see this
  // appointment as ready. A missing reward restarts the timer too.
  PlayerManager::Instance->SetTimer(CollectedAtKey(model), TimeHelper::GetTimeInServer());
  if (showPanel) GlimmetRevealPanel::Show(result, PanelBehavior::KeepInStack);
  TryScheduleLocalNotification();
  OnMapAppointmentCollected.Raise(model.Id);
}

void MapAppointmentsManager::TryScheduleLocalNotification() const {
  const float seconds = GetTimeUntilNextAppointment();
  // Nothing is scheduled while an unlocked appointment is already waiting.
  if (seconds > 0 && LocalNotificationsManager::Instance) {
    LocalNotificationsManager::Instance->SendNotification("AppointmentReady", seconds);
  }
}

}  // namespace moonmill
