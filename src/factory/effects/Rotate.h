#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

// Turns an object clockwise for ever, from the first time it is enabled.
class Rotate : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ObjectToRotate;
  // Seconds a turn.
  float Duration = 1;

  void Fields(engine::Archive& archive) override {
    archive("ObjectToRotate", ObjectToRotate);
    archive("Duration", Duration);
  }

 private:
  void OnEnable() override {
    if (std::exchange(_isRotating, true)) return;
    engine::RotateBy(ObjectToRotate, -360, Duration).With(engine::Ease::Linear).Loops(engine::Tween::Forever);
  }

  bool _isRotating = false;
};

}  // namespace moonmill
