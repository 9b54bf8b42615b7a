#pragma once

#include <vector>

#include "engine/render/Projection.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

// Where on the screen everything takes touches at this moment. Make one, ask it, and drop it.
class HitMap {
 public:
  struct Region {
    Ref<SceneObject> Object;
    // On the screen, after clipping.
    Rect Bounds;
    // From the screen to the space of `Area`, or to the world for a collider.
    Affine FromScreen;
    Rect Area = {};
    Ref<Collider> Shape = {};

    bool Contains(Vec2 screenPoint) const;
  };

  static HitMap OfInterface();
  static HitMap OfWorld();

  // Frontmost first.
  const std::vector<Region>& Regions() const { return _regions; }
  Ref<SceneObject> Frontmost(Vec2 screenPoint) const;

 private:
  void AddGraphics(SceneObject& object, const Projection& view, Rect clip);
  void Finish();

  std::vector<Region> _regions;
};

}  // namespace engine
