#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class ScrollMovement { Elastic, Clamped };

// Moves `Content` behind its parent's rectangle, by drag and wheel. Put a `RectClip` on that parent, and an
// `Image` (clear, if need be) on this object so that the gaps take touches too. Code may place the content
// itself; content that is smaller than the view rests where its pivot puts it.
class ScrollView : public Component, public DragHandler {
 public:
  Ref<SceneObject> Content;
  bool Horizontal = false;
  bool Vertical = true;
  ScrollMovement Movement = ScrollMovement::Elastic;
  bool Inertia = true;
  // Units for each notch.
  float WheelStep = 140;

  void Fields(Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  void StopMovement() { _velocity = {}; }

  void OnTouched() override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { _dragging = false; }
  void OnWheel(float notches) override;

 private:
  void OnDisable() override;
  void OnLateUpdate() override;

  Vec2 FreeAxes() const { return {Horizontal ? 1.0f : 0.0f, Vertical ? 1.0f : 0.0f}; }
  // The move that would bring the content, were it at `position`, back within its limits.
  Vec2 WayBack(Vec2 position) const;
  void MoveContent(Vec2 position);
  void Coast(Axis axis, float seconds);

  Vec2 _velocity;
  bool _dragging = false;
  Vec2 _grabPoint;
  Vec2 _grabbedAt;
};

}  // namespace engine
