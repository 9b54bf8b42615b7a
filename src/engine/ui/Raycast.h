#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// The objects of all the graphics that take a touch at a screen point, frontmost first.
std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint);

// The object whose `ColliderPointerHandler`s hear a press at a screen point; empty when there is none.
Ref<SceneObject> RaycastWorld(Vec2 screenPoint);

struct ReachableTarget {
  // The object with the handler.
  Ref<SceneObject> Object;
  // A screen point, from the bottom left, at which a tap reaches it.
  Vec2 Point;
  bool InWorld = false;
  // For one in the world: some interface that hears no taps, such as a dimmer, lies above the point.
  bool Covered = false;
};

// Everything that a tap can reach now: the interface from front to back, then the world.
std::vector<ReachableTarget> ReachableTargets();

}  // namespace engine
