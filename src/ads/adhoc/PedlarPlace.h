#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Floats the pedlar just over the bottle's cap, so that he scrolls with the floor and never covers its count,
// its glass or a machine's spout; the tasks cover him when the floor scrolls him up under them.
class PedlarPlace : public engine::Component {
 public:
  // What must clear the cap: the button, and its price tag, which hangs below it.
  engine::Ref<engine::SceneObject> Offer;
  engine::Ref<engine::SceneObject> Tag;
  // In world units: how far the cap stands above the bottle's top.
  float CapHeight = 0.8f;
  // In interface units, between the tag and the cap.
  float Gap = 8;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  engine::Vec3 _home;
};

}  // namespace moonmill
