#pragma once

#include "engine/Kernel.h"
#include "factory/effects/Rotate.h"

namespace moonmill {

// The skill button beside a machine.
class PockleSkillGameplay : public engine::Component {
 public:
  void InitializePockleSkill(const std::string& generatorName, engine::Callback<> onStateChange);
  // Turns the button to its machine's side.
  void Rotate();
};

}  // namespace moonmill
