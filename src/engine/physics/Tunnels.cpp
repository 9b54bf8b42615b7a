#include "engine/physics/Tunnels.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Extent::Add(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    Width = std::min(Width, 2 * circle.m_radius);
    Reach = std::max(Reach, circle.m_p.Length());
    return;
  }
  // The narrowest width of a convex polygon lies across one of its edges.
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  for (int edge = 0; edge < polygon.m_count; ++edge) {
    float across = 0;
    for (int corner = 0; corner < polygon.m_count; ++corner) {
      const b2Vec2 inwards = polygon.m_vertices[edge] - polygon.m_vertices[corner];
      across = std::max(across, b2Dot(polygon.m_normals[edge], inwards));
    }
    Width = std::min(Width, across + 2 * polygon.m_radius);
    Reach = std::max(Reach, polygon.m_vertices[edge].Length() + polygon.m_radius);
  }
}

void TunnelWatch::Add(const b2Body& body, const Extent& extent) {
  if (body.GetType() == b2_staticBody) {
    _thinnestWall = std::min(_thinnestWall, extent.Width);
    return;
  }
  // No part of the body moves faster than its origin and the turn at its farthest part together.
  const b2Vec2 velocity = body.GetLinearVelocityFromLocalPoint(b2Vec2_zero);
  const float turning = std::abs(body.GetAngularVelocity()) * extent.Reach;
  if (body.GetType() == b2_dynamicBody) {
    _bullet = _bullet || (body.IsBullet() && body.IsAwake());
    const float falling = std::abs(body.GetGravityScale()) * _gravity * _step;
    const float share = Share * extent.Width / 2;
    // The sum of the two speeds is no less than the speed itself, and spares the square root for a body
    // that could not be the closest.
    const float atMost = std::abs(velocity.x) + std::abs(velocity.y) + turning;
    if ((atMost + falling) * _step - share <= _closestBody) return;
    _closestBody = std::max(_closestBody, (velocity.Length() + turning + falling) * _step - share);
    return;
  }
  _thinnestWall = std::min(_thinnestWall, extent.Width);
  _fastestWall = std::max(_fastestWall, (velocity.Length() + turning) * _step);
}

bool TunnelWatch::CouldTunnel() const {
  return _bullet || _closestBody + _fastestWall >= Share * _thinnestWall / 2;
}

}  // namespace engine
