#pragma once

#include <span>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// A closed path of points, in either winding.
using Outline = std::vector<Vec2>;

bool OutlineContains(std::span<const Vec2> outline, Vec2 point);

// Cuts a simple outline into counter-clockwise convex parts of at most maxCorners corners.
// Of an outline that crosses itself, the tangled rest is left out.
std::vector<Outline> ConvexParts(Outline outline, size_t maxCorners);

}  // namespace engine
