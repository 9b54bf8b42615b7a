/*
 * Turns pointer events into one held state, and moves the label and switches the other object only
 * when that state changes.
 */
#include "core/widgets/ButtonLabelHighlight.h"

namespace moonmill {

void ButtonLabelHighlight::Fields(engine::Archive& archive) {
  archive("Target", Target);
  archive("ThingToDisable", ThingToDisable);
  archive("ButtonScript", ButtonScript);
  archive("Offset", Offset);
}

void ButtonLabelHighlight::OnPointerDown(const engine::PointerEvent&) {
  if (ButtonScript && ButtonScript->Interactable) SetHolding(true);
}

void ButtonLabelHighlight::OnPointerUp(const engine::PointerEvent&) {
  if (ButtonScript && ButtonScript->Interactable) SetHolding(false);
}

// Does not ask whether the button is interactable, so a label that is down comes back even if the
// button was disabled during the press.
void ButtonLabelHighlight::OnPointerExit(const engine::PointerEvent& event) {
  SetHolding(false);
  if (ButtonScript) ButtonScript->OnPointerUp(event);
}

void ButtonLabelHighlight::SetHolding(bool holding) {
  // The move is relative, so a repeated state must not get through. With an `Offset` of 4, a label
  // at 10 goes to 6 and back to 10; a second release would take it to 14.
  if (std::exchange(_holding, holding) == holding) return;
  if (Target) Target->SetPosition(Target->Position() + engine::Vec3{0, holding ? -Offset : Offset});
  if (ThingToDisable) ThingToDisable->SetActive(!holding);
}

}  // namespace moonmill
