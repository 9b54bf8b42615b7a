#pragma once

#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// Breaks for good after so many presses, and showers the main bottle with pieces that it does not count.
class GlimmetWall : public engine::Component, public engine::ColliderPointerHandler {
 public:
  std::string GlimmetToSpawn = "drop 0";
  int AmountGlimmetToSpawn = 10;
  int TapsToBreak = 0;

  void Fields(engine::Archive& archive) override {
    archive("GlimmetToSpawn", GlimmetToSpawn);
    archive("AmountGlimmetToSpawn", AmountGlimmetToSpawn);
    archive("TapsToBreak", TapsToBreak);
  }

  void OnColliderPress() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void TakeBottle();
  engine::Routine ReleasePieces();

  int _currentTaps = 0;
  bool _isBroken = false;
  engine::Ref<engine::SceneObject> _parent;
};

}  // namespace moonmill
