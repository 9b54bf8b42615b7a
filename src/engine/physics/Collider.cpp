/*
 * Turns a collider's fields into convex parts in the object's own space and answers point and
 * bounds queries from them. Subclasses rebuild their parts at every call to `Parts`, so no cached
 * shape can go stale here. A setter that changes the shape raises a version number, which the
 * proxy compares when it syncs, so the change reaches Box2D then and not at once.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::Fields(Archive& archive) {
  archive("Kind", Kind);
  archive("Notices", Notices);
  archive("Offset", _offset);
  archive("Friction", Friction);
  archive("Bounciness", Bounciness);
}

void Collider::SetOffset(Vec2 offset) {
  _offset = offset;
  ShapeChanged();
}

bool Collider::Contains(Vec2 worldPoint) const {
  // The point is taken into the object's space instead of the parts into the world, so a circle
  // under uneven scale is tested as the ellipse it has become. A place squashed flat has no
  // inverse and contains nothing. The circle test measures from the origin, which relies on
  // `CircleCollider` putting its one point there.
  const Affine& toWorld = Object().ToWorld();
  if (!toWorld.Invertible()) return false;
  const Vec2 point = toWorld.Inverse().Point(worldPoint) - _offset;
  return std::ranges::any_of(Parts(), [point](const Part& part) {
    return part.IsCircle() ? point.Length() <= part.Radius : OutlineContains(part.Points, point);
  });
}

Rect Collider::WorldBounds() const {
  const Affine& toWorld = Object().ToWorld();
  std::optional<Rect> bounds;
  for (const Part& part : Parts()) {
    for (const Vec2 point : part.Points) {
      // A polygon's radius is 0, so each corner adds a bare point. A circle of radius 0.5 adds a 1
      // by 1 box around its centre.
      const Rect around = toWorld.Bounds(Rect::Around(point + _offset, Vec2{2, 2} * part.Radius));
      bounds = bounds.value_or(around).Including(around.Min).Including(around.Max);
    }
  }
  return bounds.value_or(Rect{toWorld.Origin, toWorld.Origin});
}

void Collider::OnEnable() { SystemOf<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() { SystemOf<PhysicsWorld>().Remove(*this); }

void CircleCollider::Fields(Archive& archive) {
  Collider::Fields(archive);
  archive("Radius", _radius);
}

void CircleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

std::vector<Collider::Part> CircleCollider::Parts() const { return {{{Vec2{}}, _radius}}; }

void BoxCollider::Fields(Archive& archive) {
  Collider::Fields(archive);
  archive("Size", _size);
}

void BoxCollider::SetSize(Vec2 size) {
  _size = size;
  ShapeChanged();
}

std::vector<Collider::Part> BoxCollider::Parts() const {
  // Taking absolute values keeps the corners counter-clockwise for a negative size: {-2, 1} gives
  // x = 1 and y = 0.5, as {2, 1} does.
  const float x = std::abs(_size.X) / 2, y = std::abs(_size.Y) / 2;
  return {{{{-x, -y}, {x, -y}, {x, y}, {-x, y}}}};
}

void PolygonCollider::Fields(Archive& archive) {
  Collider::Fields(archive);
  archive("Paths", _paths);
}

void PolygonCollider::SetPath(int index, Outline path) {
  // `at` throws for a bad index before the unchecked write below. An equal path leaves the version
  // alone, so no fixtures are rebuilt for it.
  if (_paths.at(index) == path) return;
  _paths[index] = std::move(path);
  ShapeChanged();
}

std::vector<Collider::Part> PolygonCollider::Parts() const {
  std::vector<Part> parts;
  for (const Outline& path : _paths) {
    for (Outline& convex : ConvexParts(path, b2_maxPolygonVertices)) parts.push_back({std::move(convex)});
  }
  return parts;
}

std::vector<Ref<Collider>> EnabledColliders() { return SystemOf<PhysicsWorld>().Colliders(); }

std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint) {
  std::vector<Ref<Collider>> found = EnabledColliders();
  std::erase_if(found, [&](const Ref<Collider>& collider) { return !collider->Contains(worldPoint); });
  return found;
}

}  // namespace engine
