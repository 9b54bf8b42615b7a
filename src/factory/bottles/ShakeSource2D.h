#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Body.h"

namespace moonmill {

struct ShakeObject {
  engine::Ref<engine::SceneObject> shakedObjects;
  // When given, the move goes through it, and so pushes the pieces.
  engine::Ref<engine::Body> shakedRigidbody;
  engine::Vec2 startObjectsPos;

  void Fields(engine::Archive& archive) {
    archive("shakedObjects", shakedObjects);
    archive("shakedRigidbody", shakedRigidbody);
  }
};

// Wobbles a bottle's objects. They stay wherever the wobble leaves them.
class ShakeSource2D : public engine::Component {
 public:
  std::vector<ShakeObject> shakedObjects;

  void Fields(engine::Archive& archive) override { archive("shakedObjects", shakedObjects); }

  void LevelCreated();
  // Ignored while a shake runs.
  void StartShake(engine::Vec2 range, engine::Vec2 shakeSpeed, float speedIn, float delayOut, float speedOut);
  bool IsShaked() const { return _isShaked; }

 private:
  // Goes to and fro between chance targets on either side of 0.
  struct Axis {
    float Offset = 0;
    float Target = 0;
    bool Up = false;

    void Advance(float step, float range);
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;

  engine::Routine RampIn(engine::Vec2 shakeSpeed, float speedIn);
  engine::Routine RampOut(float delayOut, float speedOut);

  bool _isShaked = false;
  engine::Vec2 _shakeRange;
  engine::Vec2 _speed;
  Axis _x, _y;
  bool _levelCreated = false;
};

}  // namespace moonmill
