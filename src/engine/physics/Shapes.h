#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/physics/Collider.h"

// Between our geometry and Box2D's. For this folder only.

namespace engine {

inline b2Vec2 ToBox(Vec2 vector) { return {vector.X, vector.Y}; }
inline Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

// False for what Box2D would abort on: not-a-number, or too large to compute with.
inline bool IsSane(Vec2 vector) { return std::abs(vector.X) < 1e6f && std::abs(vector.Y) < 1e6f; }

Collider::Part Mapped(Collider::Part part, const Affine& map);
// Null for a part that is too small or too wild to collide with.
std::unique_ptr<b2Shape> MakeShape(const Collider::Part& part);
float AreaOf(const b2Shape& shape);

// What b2TestOverlap answers for a shape in world space and another placed so, the same to the bit, but
// without the general search for two circles.
bool Overlap(const b2Shape& inWorld, const b2Shape& other, const b2Transform& place);

// Whether two boxes lie further apart than `Overlap` allows for rounding, so that nothing inside the one
// overlaps anything inside the other.
inline bool Apart(const b2AABB& first, const b2AABB& second) {
  constexpr float Margin = 1e-3f;
  return first.lowerBound.x - second.upperBound.x > Margin ||
         second.lowerBound.x - first.upperBound.x > Margin ||
         first.lowerBound.y - second.upperBound.y > Margin ||
         second.lowerBound.y - first.upperBound.y > Margin;
}

// Teleports the body to the object, unless it is there already. True when it moved.
bool MoveBodyTo(b2Body& body, const SceneObject& object);

// Calls `visit` with each fixture whose box overlaps `box`.
template <class Visit>
void ForFixturesIn(const b2World& world, const b2AABB& box, Visit visit) {
  struct Query : b2QueryCallback {
    explicit Query(Visit& each) : Each(each) {}
    bool ReportFixture(b2Fixture* fixture) override {
      Each(*fixture);
      return true;
    }
    Visit& Each;
  } query(visit);
  world.QueryAABB(&query, box);
}

// The same, with the box of the shape.
template <class Visit>
void ForFixturesNear(const b2World& world, const b2Shape& shape, const b2Transform& place, Visit visit) {
  b2AABB box;
  shape.ComputeAABB(&box, place, 0);
  ForFixturesIn(world, box, visit);
}

}  // namespace engine
