/*
 * Ties a scene object to a Box2D body that exists while the component is enabled. Before a step, a
 * changed place of the object goes to the body; after it, the body's place goes back to the
 * object. `_placeVersion` tells the two directions apart, as it records the last version that both
 * agreed on.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {

void Body::Fields(Archive& archive) {
  archive("Kinematic", _kinematic);
  archive("GravityScale", GravityScale);
  archive("Drag", Drag);
  archive("AngularDrag", AngularDrag);
  archive("Continuous", Continuous);
}

void Body::SetKinematic(bool kinematic) {
  // Without a body the flag alone changes, and `OnEnable` reads it later.
  if (std::exchange(_kinematic, kinematic) == kinematic || !_body) return;
  _body->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  if (!kinematic) return;
  // A kinematic body keeps its velocity until told otherwise, so it would drift on.
  _body->SetLinearVelocity(b2Vec2_zero);
  _body->SetAngularVelocity(0);
}

Vec2 Body::Velocity() const { return _body ? FromBox(_body->GetLinearVelocity()) : Vec2{}; }

void Body::SetVelocity(Vec2 velocity) {
  if (_body && IsSane(velocity)) _body->SetLinearVelocity(ToBox(velocity));
}

void Body::AddImpulse(Vec2 impulse) {
  // With a weight of 1, an impulse equals the change in velocity.
  if (!_kinematic) SetVelocity(Velocity() + impulse);
}

void Body::OnEnable() {
  b2BodyDef definition;
  definition.type = _kinematic ? b2_kinematicBody : b2_dynamicBody;
  definition.gravityScale = GravityScale;
  definition.linearDamping = std::max(0.0f, Drag);
  definition.angularDamping = std::max(0.0f, AngularDrag);
  definition.bullet = Continuous;
  _body = SystemOf<PhysicsWorld>().Add(*this, definition);
  // An empty version matches none, so the first `BeforeStep` puts the body where the object is.
  _placeVersion.reset();
  _destination.reset();
}

void Body::OnDisable() {
  SystemOf<PhysicsWorld>().Remove(*this);
  _body = nullptr;
}

void Body::BeforeStep() {
  if (const Vec2 velocity = Velocity(); velocity.Y > MaxUpwardSpeed)
    SetVelocity({velocity.X, MaxUpwardSpeed});
  if (_placeVersion != Object().PlaceVersion()) {
    MoveBodyTo(*_body, Object());
    _placeVersion = Object().PlaceVersion();
  }
  if (!_destination) return;
  // Chasing a rounding error would keep everything that touches the body awake.
  const Vec2 way = *_destination - FromBox(_body->GetPosition());
  // The speed that covers the way in exactly one step: 0.1 in a step of 0.02 seconds takes 5.
  SetVelocity(way.Length() > 1e-5f ? way / Time::FixedDelta : Vec2{});
}

void Body::Prefetch() const {
  Object().Prefetch();
  __builtin_prefetch(_body);
  __builtin_prefetch(reinterpret_cast<const char*>(_body) + 64);
}

void Body::AfterStep() {
  // Must be read before the velocity is cleared below, or a kinematic body that has just travelled
  // would pass for resting and its object would stay behind.
  const bool resting = _kinematic ? Velocity() == Vec2{} : !_body->IsAwake();
  if (std::exchange(_destination, {})) SetVelocity({});
  if (resting) return;
  SceneObject& object = Object();
  object.SetWorldPlace(FromBox(_body->GetPosition()),
                       _kinematic ? std::nullopt : std::optional(ToDegrees(_body->GetAngle())));
  // Records the change made here, so that the next `BeforeStep` does not take it for a teleport.
  _placeVersion = object.PlaceVersion();
}

}  // namespace engine
