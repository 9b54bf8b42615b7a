#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Keeps the pedlar off the bottle's count as the floor scrolls. He floats just over the bottle's cap, and so
// scrolls with the floor, while that leaves him below his place under the tasks; when the cap rises higher,
// he stays at his place, or hangs below the count while it passes through it.
class PedlarPlace : public engine::Component {
 public:
  // What must keep off the count: the button, and its price tag beside it.
  engine::Ref<engine::SceneObject> Offer;
  engine::Ref<engine::SceneObject> Tag;
  // In world units: how far the cap stands above the bottle's top, and the count's plate reaches below it.
  float CapHeight = 0.8f;
  float PlateDepth = 0.5f;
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
