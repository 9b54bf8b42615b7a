#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The effects on a machine while its Pockle's skill runs.
class ManagerSkillVfx : public engine::Component {
 public:
  void InitializeManagerSkillVfx(const std::string& generatorName);
};

}  // namespace moonmill
