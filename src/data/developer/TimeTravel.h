#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A developer's control that moves the server clock on.
class TimeTravelButton : public engine::Component {
 public:
  // In seconds.
  int32_t Duration = 0;

  void Fields(engine::Archive& archive) override;
  void ApplyTimeTravel();
};

// Shows in its object's label how far the clock has been moved.
class TimeTravelLabel : public engine::Component {
 public:
  void Initialize() { UpdateLabel(); }
  void UpdateLabel();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
