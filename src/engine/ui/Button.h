#pragma once

#include "engine/scene/Actions.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

// Takes the taps on the graphics at and below its object. Pressed, it shrinks and its image darkens; not
// interactable, its image turns grey. Those looks change no field of the object or the image.
class Button : public Control {
 public:
  // Before `OnClick` of any button that is not `Silent`: the place for a click sound.
  static inline Event<> OnAnyClick;

  Actions OnClick;
  // The image that shows the state; the one on this object unless given.
  Ref<Image> TargetImage;
  // When given, these stand in for the darkening and the grey.
  Sprite PressedSprite;
  Sprite DisabledSprite;
  bool GreyWhenDisabled = true;
  float PressedScale = 0.94f;
  bool Silent = false;

  void Fields(Archive& archive) override;

  // As a tap does: nothing unless the button is usable.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }
  uint32_t Marks() const override { return mark::Button; }

 protected:
  void OnCreate() override;

 private:
  friend class Image;
  void ShowState(DrawList& list, Sprite& sprite, Color& color) const;
};

}  // namespace engine
