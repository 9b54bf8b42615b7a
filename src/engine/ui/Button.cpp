/*
 * Handles a button's clicks and changes how its image looks in each state. `OnCreate` links the
 * image back to the button, and `ShowState` alters the sprite, colour or material for drawing.
 */
#include "engine/ui/Button.h"

#include "engine/render/DrawList.h"

namespace engine {

void Button::Fields(Archive& archive) {
  Control::Fields(archive);
  archive("OnClick", OnClick);
  archive("TargetImage", TargetImage);
  archive("PressedSprite", PressedSprite);
  archive("DisabledSprite", DisabledSprite);
  archive("GreyWhenDisabled", GreyWhenDisabled);
  archive("PressedScale", PressedScale);
  archive("Silent", Silent);
  archive.Action("Click", &Button::Click);
}

void Button::OnCreate() {
  if (!TargetImage) TargetImage = Object().Get<Image>();
  // An image holds one button, so where two share it, the one created later replaces the other
  // here.
  if (TargetImage) TargetImage->_button = this;
}

void Button::Click() {
  if (!Usable()) return;
  // `Silent` holds back only this shared event; `OnClick` is raised either way.
  if (!Silent) OnAnyClick.Raise();
  OnClick.Raise();
}

void Button::ShowState(DrawList& list, Sprite& sprite, Color& color) const {
  if (!Enabled()) return;
  // Being disabled outranks being pressed, and a sprite outranks a change of colour, so
  // `GreyWhenDisabled` has no effect beside a `DisabledSprite`.
  if (!Interactable) {
    static const Material Grey(MaterialSettings{.Shader = Shader::Grey});
    if (DisabledSprite) {
      sprite = DisabledSprite;
    } else if (GreyWhenDisabled) {
      list.SetMaterial(Grey);
    }
  } else if (Pressed() && PressedSprite) {
    sprite = PressedSprite;
  } else if (Pressed()) {
    color = color * Color::Hex(0xD9D9D9);
  }
}

}  // namespace engine
