#pragma once

#include "engine/math/Geometry.h"

namespace engine {

// Maps the world to screen pixels for a camera that looks along +z and never turns. The default maps
// one to one, as screen canvases need.
struct Projection {
  Vec3 Eye;
  Vec2 ScreenCentre;
  // With perspective, at a distance of one unit from the eye.
  float PixelsPerUnit = 1;
  bool Perspective = false;

  // Pixels per unit on the plane at `z`; 0 when that is not in front of a perspective eye.
  float ScaleAt(float z) const {
    if (!Perspective) return PixelsPerUnit;
    return z > Eye.Z ? PixelsPerUnit / (z - Eye.Z) : 0;
  }

  Vec2 ToScreen(Vec3 world) const {
    return ScreenCentre + Vec2{world.X - Eye.X, world.Y - Eye.Y} * ScaleAt(world.Z);
  }
};

}  // namespace engine
