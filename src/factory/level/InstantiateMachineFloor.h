#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Puts the current backdrop's shelf under the parent of its object.
class InstantiateMachineFloor : public engine::Component {
 public:
  static void PlaceBeside(engine::Component& component);

 private:
  void OnStart() override { PlaceBeside(*this); }
};

}  // namespace moonmill
