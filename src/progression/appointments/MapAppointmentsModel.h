#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/transactions/ITransaction.h"
#include "engine/Kernel.h"

namespace moonmill {

// A reward on the map that refills after each collection.
struct MapAppointmentModel {
  std::string Id;
  std::shared_ptr<ITransaction> Reward;
  // The seconds that it takes to refill.
  int32_t Time = 0;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("Reward", Reward);
    archive("Time", Time);
  }
};

// The configuration document "map_appointments".
struct MapAppointmentsModel {
  std::optional<std::vector<std::optional<MapAppointmentModel>>> Appointments;

  void Fields(engine::Archive& archive) { archive("Appointments", Appointments); }
};

}  // namespace moonmill
