#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Lets the floor camera rise as far as this object.
class MaxMapScrollPosition : public engine::Component {
 public:
  engine::Vec3 Offset;
  bool TriggerWhenEnabled = false;

  void Fields(engine::Archive& archive) override {
    archive("Offset", Offset);
    archive("TriggerWhenEnabled", TriggerWhenEnabled);
  }

  void TrySetMaxScrollPosition();

 private:
  void OnEnable() override;
};

}  // namespace moonmill
