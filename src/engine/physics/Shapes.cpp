/*
 * Builds Box2D shapes from collider parts and measures, compares and places them. Mapped carries a
 * part through an affine map and keeps its winding, because MakeShape counts on counter-clockwise
 * corners for outward normals and a positive area. MakeShape gives null instead of a shape that
 * Box2D could not work with.
 */
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

// Box2D's own polygon builder aborts on slivers, so the hull, which is known to be convex, is filled in here.
std::unique_ptr<b2Shape> MakePolygon(const Outline& points) {
  auto polygon = std::make_unique<b2PolygonShape>();
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 edge = points[(i + 1) % points.size()] - points[i];
    // The corner that starts a very short edge is left out, so of two nearly equal neighbours only
    // the later one stays.
    if (edge.Length() < b2_linearSlop / 10) continue;
    polygon->m_vertices[polygon->m_count] = ToBox(points[i]);
    // Points outwards for a counter-clockwise outline: the bottom edge (1, 0) gets the normal (0,
    // -1).
    polygon->m_normals[polygon->m_count++] = ToBox(Vec2{edge.Y, -edge.X}.Normalized());
  }

  const b2Vec2* corners = polygon->m_vertices;
  float area = 0;
  for (int i = 0; i < polygon->m_count; ++i) {
    polygon->m_centroid += (1 / static_cast<float>(polygon->m_count)) * corners[i];
    // Adds up a fan of triangles around corner 0, so a unit square gives 0.5 + 0.5 = 1. A
    // clockwise outline comes out negative and is refused below.
    if (i >= 2) area += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2;
  }
  if (area < b2_linearSlop * b2_linearSlop) return nullptr;
  return polygon;
}

}  // namespace

Collider::Part Mapped(Collider::Part part, const Affine& map) {
  for (Vec2& point : part.Points) point = map.Point(point);
  // A mirroring map, such as Right (-1, 0) with Up (0, 1), has a negative cross product and turns
  // the winding round.
  if (Cross(map.Right, map.Up) < 0) std::ranges::reverse(part.Points);
  // A circle stays a circle under uneven scaling and takes the longer axis: radius 1 scaled by 2
  // and 3 becomes 3.
  part.Radius *= std::max(map.Right.Length(), map.Up.Length());
  return part;
}

std::unique_ptr<b2Shape> MakeShape(const Collider::Part& part) {
  // This must come first, because a not-a-number area would slip past the "too small" comparison
  // in MakePolygon.
  if (!std::ranges::all_of(part.Points, IsSane) || !IsSane({part.Radius, 0})) return nullptr;
  if (!part.IsCircle()) return MakePolygon(part.Points);
  if (part.Radius < b2_linearSlop) return nullptr;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = ToBox(part.Points[0]);
  circle->m_radius = part.Radius;
  return circle;
}

float AreaOf(const b2Shape& shape) {
  b2MassData mass;
  // With a density of 1 the mass equals the area.
  shape.ComputeMass(&mass, 1);
  return mass.mass;
}

bool Overlap(const b2Shape& inWorld, const b2Shape& other, const b2Transform& place) {
  if (inWorld.GetType() != b2Shape::e_circle || other.GetType() != b2Shape::e_circle) {
    b2Transform still;
    still.SetIdentity();
    return b2TestOverlap(&inWorld, 0, &other, 0, still, place);
  }
  // The search ends at once on the two centres; then the sum of the radii comes off their distance.
  const auto& first = static_cast<const b2CircleShape&>(inWorld);
  const auto& second = static_cast<const b2CircleShape&>(other);
  return b2Distance(first.m_p, b2Mul(place, second.m_p)) - (first.m_radius + second.m_radius) <
         10 * b2_epsilon;
}

bool MoveBodyTo(b2Body& body, const SceneObject& object) {
  constexpr float Rounding = 1e-5f;
  const Vec2 position = object.ToWorld().Origin;
  const float angle = ToRadians(object.WorldRotation());
  if (!IsSane(position) || !IsSane({angle, 0})) return false;
  // Folds the difference into half a turn either way, so 359 and -1 degrees count as the same
  // angle.
  const float turn = std::remainder(angle - body.GetAngle(), 2 * Pi);
  if ((position - FromBox(body.GetPosition())).Length() < Rounding && std::abs(turn) < Rounding) return false;
  body.SetTransform(ToBox(position), angle);
  // SetTransform does not wake a sleeping body by itself.
  body.SetAwake(true);
  return true;
}

}  // namespace engine
