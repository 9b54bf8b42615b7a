#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A switch that a tap flips.
class Toggle : public Control {
 public:
  // Active only while the switch is on.
  Ref<SceneObject> OnMark;
  Event<bool> OnValueChanged;

  void Fields(Archive& archive) override;

  bool IsOn() const { return _isOn; }
  void SetOn(bool on);
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnEnable() override { SetOn(_isOn); }

  bool _isOn = false;
};

}  // namespace engine
