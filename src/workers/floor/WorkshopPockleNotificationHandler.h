#pragma once

#include "workers/badges/PockleBadgeHandler.h"

namespace moonmill {

// The badges of a machine.
class WorkshopPockleNotificationHandler : public PockleBadgeHandler {
 public:
  void Initialize(const std::string& generatorId) { InitializeBadges(generatorId); }

 private:
  void Subscribe() override;
};

}  // namespace moonmill
