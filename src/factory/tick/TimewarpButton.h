#pragma once

#include "factory/tick/ResourceGenerationManager.h"

namespace moonmill {

// Lets a button grant the production of a fixed span of time.
class TimewarpButton : public engine::Component {
 public:
  // Seconds.
  int Duration = 0;

  void Fields(engine::Archive& archive) override {
    archive("Duration", Duration);
    archive.Action("ApplyTimewarp", &TimewarpButton::ApplyTimewarp);
  }
  void ApplyTimewarp() { ResourceGenerationManager::Instance->ApplyTimewarp(Duration, true); }
};

}  // namespace moonmill
