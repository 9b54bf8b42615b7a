#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Turns the first finger, or the mouse, into calls of the handlers of PointerHandlers.h. It looks at the
// scene only in frames in which the pointer does something.
class PointerRouter : public System {
 public:
  void Run(Phase phase) override;

 private:
  // The touch being followed, or else one that begins in this frame.
  std::optional<Touch> FollowedTouch() const;
  void Hover();
  void Press();
  void Drag();
  void Release(bool canceled);

  PointerEvent _event;
  std::optional<int> _touchId;
  // The graphic under the pointer, and the objects whose handlers stand for what is there.
  Ref<SceneObject> _hit, _hovered, _hoveredCollider;
  Ref<SceneObject> _pressed, _pressedCollider, _dragTarget;
  bool _dragging = false;
};

}  // namespace engine
