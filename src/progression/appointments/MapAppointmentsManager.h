#pragma once

#include <string>

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// The map's timed rewards.
class MapAppointmentsManager : public LoadableSingleton<MapAppointmentsManager> {
 public:
  static inline engine::Event<std::string> OnMapAppointmentCollected;
  static inline engine::Event<std::string> OnMapAppointmentUnlocked;
  static inline engine::Event<std::string> OnMapAppointmentReadyToCollect;

  // Seconds; infinity while none is unlocked.
  float GetTimeUntilNextAppointment() const;
};

}  // namespace moonmill
