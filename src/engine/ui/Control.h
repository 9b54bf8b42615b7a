#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// What buttons, toggles, sliders and fields share: they can be switched off, and know when they are held.
class Control : public Component, public PointerHandler {
 public:
  bool Interactable = true;

  void Fields(Archive& archive) override { archive("Interactable", Interactable); }

  // Interactable, enabled, and in no canvas group that forbids it.
  bool Usable() const;
  bool Pressed() const { return _held && _hovered && Usable(); }

  void OnPointerDown(const PointerEvent&) override { _held = _hovered = true; }
  void OnPointerUp(const PointerEvent&) override { _held = false; }
  void OnPointerCancel(const PointerEvent&) override { _held = false; }
  void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
  void OnPointerExit(const PointerEvent&) override { _hovered = false; }
  bool WantsTaps() const override { return Usable(); }

 protected:
  void OnDisable() override { _held = false; }

 private:
  bool _held = false;
  bool _hovered = false;
};

}  // namespace engine
