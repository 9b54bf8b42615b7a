#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A value shown as a bar that grows from the left: `Fill` is stretched over that share of its parent.
// It only shows, and leaves the pointer to whatever it lies in.
class Slider : public Component {
 public:
  Ref<SceneObject> Fill;
  // Optional; rides on the end of the fill.
  Ref<SceneObject> Handle;
  // The width of the fill just above empty, so that its rounded ends have room.
  float MinFillWidth = 0;
  float MinValue = 0;
  float MaxValue = 1;
  Event<float> OnValueChanged;

  void Fields(Archive& archive) override;

  float Value() const { return _value; }
  // Clamps; not-a-number counts as the minimum.
  void SetValue(float value);
  float NormalizedValue() const { return InverseLerp(MinValue, MaxValue, _value); }

 private:
  void OnEnable() override { Show(); }
  void Show();

  float _value = 0;
};

}  // namespace engine
