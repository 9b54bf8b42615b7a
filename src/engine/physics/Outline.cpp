/*
 * Tests points against outlines and cuts outlines into convex parts. Cutting goes in three stages:
 * the winding is made counter-clockwise, ears are clipped off as triangles, and neighbouring parts
 * are merged greedily while they stay convex and small enough.
 */
#include "engine/physics/Outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr float StraightTurn = 1e-6f;

// Positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

Vec2 Before(const Outline& outline, size_t i) { return outline[(i + outline.size() - 1) % outline.size()]; }
Vec2 After(const Outline& outline, size_t i) { return outline[(i + 1) % outline.size()]; }
float TurnAt(const Outline& outline, size_t i) {
  return Turn(Before(outline, i), outline[i], After(outline, i));
}

bool IsClockwise(const Outline& outline) {
  float area = 0;
  // With the origin as first point, `Turn` is the cross product of the two corners, so the sum is
  // twice the signed area: 2 for a counter-clockwise unit square.
  for (size_t i = 0; i < outline.size(); ++i) area += Turn({}, outline[i], After(outline, i));
  return area < 0;
}

// A corner that can be cut off without taking any other point with it.
bool IsEar(const Outline& outline, size_t i) {
  const Vec2 a = Before(outline, i), b = outline[i], c = After(outline, i);
  if (Turn(a, b, c) <= StraightTurn) return false;
  return std::ranges::none_of(outline, [&](Vec2 p) {
    return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
  });
}

std::vector<Outline> Triangles(Outline outline) {
  std::vector<Outline> triangles;
  size_t i = 0;
  // Each cut or dropped straight corner removes a point and restarts the scan, since its
  // neighbours' angles have changed. The loop ends when two points are left or a whole pass
  // removes nothing.
  while (outline.size() >= 3 && i < outline.size()) {
    const bool ear = IsEar(outline, i);
    if (ear) triangles.push_back({Before(outline, i), outline[i], After(outline, i)});
    if (ear || std::abs(TurnAt(outline, i)) <= StraightTurn) {
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

// The union of two parts that share an edge, when it is convex too.
std::optional<Outline> ConvexUnion(const Outline& a, const Outline& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      // Two counter-clockwise parts run along a shared edge in opposite directions. Exact
      // comparison works because the triangles copy their points from one outline.
      if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
      Outline both;
      // Each loop leaves out one end of the shared edge, which the other supplies, so two
      // triangles give 3 + 3 - 2 = 4 corners.
      for (size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
      for (size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
      for (size_t k = 0; k < both.size(); ++k) {
        if (TurnAt(both, k) < 0) return std::nullopt;
      }
      return both;
    }
  }
  return std::nullopt;
}

}  // namespace

bool OutlineContains(std::span<const Vec2> outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Counting one end and not the other makes a ray through a corner cross once, and skips level
    // edges, which would divide by zero.
    const bool spansHeight = (a.Y > point.Y) != (b.Y > point.Y);
    if (spansHeight && point.X < a.X + (point.Y - a.Y) / (b.Y - a.Y) * (b.X - a.X)) inside = !inside;
  }
  return inside;
}

std::vector<Outline> ConvexParts(Outline outline, size_t maxCorners) {
  if (IsClockwise(outline)) std::ranges::reverse(outline);
  std::vector<Outline> parts = Triangles(std::move(outline));
  for (size_t i = 0; i < parts.size(); ++i) {
    size_t j = i + 1;
    while (j < parts.size()) {
      std::optional<Outline> both = ConvexUnion(parts[i], parts[j]);
      if (both && both->size() <= maxCorners) {
        parts[i] = std::move(*both);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        // The grown part may now fit one that was refused before, so the search starts over.
        j = i + 1;
      } else {
        ++j;
      }
    }
  }
  return parts;
}

}  // namespace engine
