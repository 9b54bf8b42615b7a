#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Collider;

// A component also derives from these to hear the colliders of its own object. Calls come after the step,
// so they may change anything.

// Heard on both sides: by the trigger's object and by the body's. Disabling either sends no exit.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct Collision {
  Ref<Collider> Other;
  Vec2 Point;
  // Points from the other collider into the listener's.
  Vec2 Normal;
};

class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
