#pragma once

#include "engine/math/Geometry.h"

// Interfaces for components that want to hear the pointer, which is the first finger or the mouse.
namespace engine {

// In screen pixels.
struct PointerEvent {
  Vec2 Position;
  Vec2 PressPosition;
};

// On the interface. Events go to the nearest object, from the graphic that was hit upwards, that has an
// enabled handler; all of that object's handlers hear them.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // After a press here, wherever the finger is lifted.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the release, when that was over the pressed object and nothing was dragged.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The press will not be a click: it became a drag, or the touch was taken away.
  virtual void OnPointerCancel(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // Whether a tap would do anything now; see `ReachableTargets`.
  virtual bool WantsTaps() const { return true; }
};

// Found in the same way but on its own, so a drag that begins on a button scrolls the list around it.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // A finger has landed, and may or may not go on to drag.
  virtual void OnTouched() {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In every frame of the drag.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}
};

// In the world, beside a collider, whatever interface lies above. Of overlapping ones only the frontmost
// hears: the nearest to the camera, then the last in the tree. Colliders without a handler hide nothing.
class ColliderPointerHandler {
 public:
  virtual ~ColliderPointerHandler() = default;
  virtual void OnColliderPress() {}
  // After a press here, wherever the finger is lifted.
  virtual void OnColliderRelease() {}
  // Just before the release, when that is over the pressed collider.
  virtual void OnColliderClick() {}
  virtual void OnColliderEnter() {}
  virtual void OnColliderExit() {}
  // Whether a tap would do anything now. Unlike the interface's, a collider that says no is still hit.
  virtual bool WantsTaps() const { return true; }
};

}  // namespace engine
