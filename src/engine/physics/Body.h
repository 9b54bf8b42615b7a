#pragma once

#include <limits>

#include "engine/scene/Component.h"

class b2Body;

namespace engine {

// Lets physics move its object, with the solid colliders of that same object as its shape. Every body weighs
// 1. Setting the object's place teleports the body; being enabled starts it at rest.
class Body : public Component {
 public:
  // These are read whenever the body is enabled.
  float GravityScale = 1;
  float Drag = 0;
  float AngularDrag = 0.05f;
  // Walls always stop a fast body; with this, other falling bodies do too, at a cost.
  bool Continuous = false;
  // Read before every step, which starts no faster than this upwards.
  float MaxUpwardSpeed = std::numeric_limits<float>::infinity();

  void Fields(Archive& archive) override;

  // A kinematic body feels neither gravity nor blows. Becoming one stops it.
  bool Kinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  void AddImpulse(Vec2 impulse);
  // Travels there during the next step, pushing what is in the way, and stops.
  void MovePosition(Vec2 worldPosition) { _destination = worldPosition; }

  // Starts reading what the physics world reads of the body around a step, as `SceneObject::Prefetch` does.
  void Prefetch() const;

 private:
  friend class ColliderProxy;
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void BeforeStep();
  void AfterStep();

  b2Body* _body = nullptr;
  std::optional<Vec2> _destination;
  std::optional<uint32_t> _placeVersion;
  bool _kinematic = false;
};

}  // namespace engine
