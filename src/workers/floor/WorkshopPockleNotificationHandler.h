#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The badges of a machine.
class WorkshopPockleNotificationHandler : public engine::Component {
 public:
  void Initialize(const std::string& generatorId);
};

}  // namespace moonmill
