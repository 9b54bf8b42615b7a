#pragma once

#include "engine/Kernel.h"
#include "tutorials/stages/map/CenterMapOn.h"

namespace moonmill {

// On a stage's panel: brings the part of the map that the stage speaks of into view.
class TutorialCenterMap : public engine::Component {
 public:
  std::string ObjectName;

  void Fields(engine::Archive& archive) override { archive("ObjectName", ObjectName); }

 private:
  void OnEnable() override { CenterMapOn(ObjectName, Seconds); }

  static constexpr float Seconds = 0.7f;
};

}  // namespace moonmill
