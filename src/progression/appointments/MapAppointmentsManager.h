#pragma once

#include <optional>
#include <string>

#include "core/startup/LoadableSingleton.h"
#include "progression/appointments/MapAppointmentsModel.h"

namespace moonmill {

// The map's timed rewards: which are unlocked, when they are ready, and their collection.
class MapAppointmentsManager : public LoadableSingleton<MapAppointmentsManager> {
 public:
  static inline engine::Event<std::string> OnMapAppointmentCollected;
  static inline engine::Event<std::string> OnMapAppointmentUnlocked;
  // At every `GetTimeLeft` that finds it ready.
  static inline engine::Event<std::string> OnMapAppointmentReadyToCollect;

  void StartLoading() override;

  std::optional<MapAppointmentModel> GetAppointmentModel(const std::string& id) const;
  static bool IsAppointmentUnlocked(const MapAppointmentModel& model);
  static void SetAppointmentUnlocked(const MapAppointmentModel& model);
  // Seconds; 0 or less when it is ready. The first call starts its timer, already run out.
  static float GetTimeLeft(const MapAppointmentModel& model);
  // Restarts its timer, already run out, unless it is ready.
  static void MakeReady(const MapAppointmentModel& model);
  // Seconds; infinity while none is unlocked.
  float GetTimeUntilNextAppointment() const;

  // The caller checks that it is unlocked and ready.
  void CollectAppointment(const MapAppointmentModel& model, bool showPanel);
  void TryScheduleLocalNotification() const;

 private:
  MapAppointmentsModel _appointmentModels;
};

}  // namespace moonmill
