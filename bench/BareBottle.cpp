#include "BareBottle.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace bench {
namespace {

using engine::PhysicsWorld;

constexpr float BottleTop = 27;

const b2World& GameWorld() { return engine::Use<PhysicsWorld>().World(); }

}  // namespace

BareBottle::BareBottle() : _world(GameWorld().GetGravity()) {
  _world.SetAllowSleeping(false);
  for (const b2Body* original = GameWorld().GetBodyList(); original; original = original->GetNext()) {
    const b2Fixture* fixture = original->GetFixtureList();
    if (!fixture || engine::ColliderProxy::Of(*fixture).Layer == "PipePiece") continue;
    const bool piece = original->GetType() == b2_dynamicBody;
    b2BodyDef place;
    place.type = piece ? b2_dynamicBody : b2_staticBody;
    place.position = original->GetPosition();
    place.angle = original->GetAngle();
    b2Body* body = _world.CreateBody(&place);
    if (piece) _pieces.push_back(body);
    for (; fixture; fixture = fixture->GetNext()) {
      b2FixtureDef shape;
      shape.shape = fixture->GetShape();
      shape.density = fixture->GetDensity();
      shape.friction = fixture->GetFriction();
      shape.restitution = fixture->GetRestitution();
      body->CreateFixture(&shape);
    }
  }
}

void BareBottle::Step() {
  _world.Step(engine::Time::FixedDelta, PhysicsWorld::VelocityIterations, PhysicsWorld::PositionIterations);
  for (b2Body* piece : _pieces) {
    if (piece->GetPosition().y > 0) continue;
    piece->SetTransform({piece->GetPosition().x, BottleTop}, 0);
    piece->SetLinearVelocity(b2Vec2_zero);
  }
}

}  // namespace bench
