#pragma once

#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// A button in a scrolled list, which fires only when the finger has stayed near where it landed.
class ScrollableButton : public engine::Component, public engine::PointerHandler {
 public:
  engine::Actions OnClickEvent;
  // In screen pixels.
  float DragThreshold = 50;

  void Fields(engine::Archive& archive) override {
    archive("OnClickEvent", OnClickEvent);
    archive("DragThreshold", DragThreshold);
  }

  void OnPointerDown(const engine::PointerEvent& event) override { _clickPosition = event.Position; }
  void OnPointerUp(const engine::PointerEvent& event) override {
    if (engine::Distance(_clickPosition, event.Position) < DragThreshold) OnClickEvent.Raise();
  }

 private:
  engine::Vec2 _clickPosition;
};

}  // namespace moonmill
