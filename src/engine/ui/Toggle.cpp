/*
 * Sets the mark even when the state stays the same, so enabling shows a loaded state without
 * raising the event.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::Fields(Archive& archive) {
  Control::Fields(archive);
  archive("IsOn", _isOn);
  archive("OnMark", OnMark);
}

void Toggle::SetOn(bool on) {
  if (OnMark) OnMark->SetActive(on);
  if (std::exchange(_isOn, on) != on) OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (Usable()) SetOn(!_isOn);
}

}  // namespace engine
