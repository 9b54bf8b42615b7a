/*
 * Rebuilds the running game's bodies in a separate Box2D world, so that the physics step can be
 * run without the rest of the game. The constructor copies what the game's world holds at that
 * moment. `FollowNeck` then plays the game and records the walls whenever their polygons change,
 * and `Step` replays those records by step number. `FollowNeck` has to run before the first `Step`
 * for the step numbers to line up, and while the game's walls body still exists.
 */
#include "BareBottle.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace bench {
namespace {

using engine::PhysicsWorld;

constexpr float BottleTop = 27;

const b2World& GameWorld() { return engine::Use<PhysicsWorld>().World(); }

// Compares count and vertices exactly, with no tolerance, and in list order. Any movement of a
// vertex therefore counts as a new shape.
bool SameParts(const std::vector<b2PolygonShape>& one, const std::vector<b2PolygonShape>& other) {
  const auto same = [](const b2PolygonShape& a, const b2PolygonShape& b) {
    if (a.m_count != b.m_count) return false;
    for (int index = 0; index < a.m_count; ++index) {
      if (a.m_vertices[index] != b.m_vertices[index]) return false;
    }
    return true;
  };
  return std::ranges::equal(one, other, same);
}

}  // namespace

BareBottle::BareBottle() : _world(GameWorld().GetGravity()) {
  _world.SetAllowSleeping(false);
  for (const b2Body* original = GameWorld().GetBodyList(); original; original = original->GetNext()) {
    const b2Fixture* fixture = original->GetFixtureList();
    if (!fixture) continue;
    // The first fixture speaks for the whole body: its collider decides whether the body is
    // skipped and whether it is the walls.
    const engine::ColliderProxy& collider = engine::ColliderProxy::Of(*fixture);
    if (collider.Layer == "PipePiece") continue;
    const bool piece = original->GetType() == b2_dynamicBody;
    b2BodyDef place;
    // Anything that is not dynamic becomes static here, so only the pieces move in the copy.
    place.type = piece ? b2_dynamicBody : b2_staticBody;
    place.position = original->GetPosition();
    place.angle = original->GetAngle();
    b2Body* body = _world.CreateBody(&place);
    if (piece) _pieces.push_back(body);
    if (collider.Source.Object().Name == "Walls") {
      // `_gameWalls` stays in the game's world and is only read, while `_walls` is its twin here,
      // which `Build` may change.
      _gameWalls = original;
      _walls = body;
      _wallsSurface.friction = fixture->GetFriction();
      _wallsSurface.restitution = fixture->GetRestitution();
    }
    for (; fixture; fixture = fixture->GetNext()) {
      b2FixtureDef shape;
      shape.shape = fixture->GetShape();
      shape.density = fixture->GetDensity();
      shape.friction = fixture->GetFriction();
      shape.restitution = fixture->GetRestitution();
      // `CreateFixture` clones the shape, so the copy shares no geometry with the game.
      body->CreateFixture(&shape);
    }
  }
}

BareBottle::Walls BareBottle::WallsOf(const b2Body& body, int step) {
  Walls walls{.Step = step};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->GetType() == b2Shape::e_polygon)
      walls.Parts.push_back(*static_cast<const b2PolygonShape*>(fixture->GetShape()));
  }
  return walls;
}

void BareBottle::FollowNeck(const std::function<void()>& frame, int frames) {
  // Without walls `_neck` stays empty, so `Step` never reaches `Build` and its null `_walls`.
  if (!_gameWalls) return;
  Walls last = WallsOf(*_gameWalls, 0);
  // Counting from 1 matches `Step`, which raises `_steps` before it compares: a change seen after
  // the third frame is built in the third step, before the world moves.
  for (int step = 1; step <= frames; ++step) {
    frame();
    Walls now = WallsOf(*_gameWalls, step);
    if (SameParts(now.Parts, last.Parts)) continue;
    _neck.push_back(now);
    last = std::move(now);
  }
}

// Takes the head of the fixture list until none is left, since destroying a fixture also unlinks
// it. The new parts take the friction and restitution saved from the walls' first fixture.
void BareBottle::Build(const Walls& walls) {
  while (b2Fixture* fixture = _walls->GetFixtureList()) _walls->DestroyFixture(fixture);
  for (const b2PolygonShape& part : walls.Parts) {
    b2FixtureDef shape = _wallsSurface;
    shape.shape = &part;
    _walls->CreateFixture(&shape);
  }
}

void BareBottle::Step() {
  ++_steps;
  // One check a step is enough, because `FollowNeck` records at most one change for each step, in
  // rising order.
  if (_nextChange < _neck.size() && _neck[_nextChange].Step == _steps) Build(_neck[_nextChange++]);
  _world.Step(engine::Time::FixedDelta, PhysicsWorld::VelocityIterations, PhysicsWorld::PositionIterations);
  // Pieces are moved only after the world's step has returned, as Box2D does not allow
  // `SetTransform` while it is stepping. A piece at or below height 0 keeps its x and starts again
  // at 27, upright and without speed.
  for (b2Body* piece : _pieces) {
    if (piece->GetPosition().y > 0) continue;
    piece->SetTransform({piece->GetPosition().x, BottleTop}, 0);
    piece->SetLinearVelocity(b2Vec2_zero);
  }
}

}  // namespace bench
