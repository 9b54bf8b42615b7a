/*
 * Declares a pointer handler that keeps a single held flag and shifts its target by a relative
 * offset.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Button.h"

namespace moonmill {

// Beside a button: pushes its label down while it is held.
class ButtonLabelHighlight : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::SceneObject> Target;
  // Inactive while the button is held, active again on release.
  engine::Ref<engine::SceneObject> ThingToDisable;
  engine::Ref<engine::Button> ButtonScript;
  // Subtracted from Y on press and added back on release, so it must not change in between.
  float Offset = 0;

  void Fields(engine::Archive& archive) override;

  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerCancel(const engine::PointerEvent&) override { SetHolding(false); }
  bool WantsTaps() const override { return false; }

 private:
  void SetHolding(bool holding);

  // Tells whether `Target` is shifted at present; only `SetHolding` changes it.
  bool _holding = false;
};

}  // namespace moonmill
