#pragma once

#include "engine/ui/Button.h"
#include "shell/audio/AudioAction.h"

namespace moonmill {

// Sends one audio action for a click on any button.
class ButtonClickSound : public AudioAction {
 private:
  void OnCreate() override { engine::Button::OnAnyClick.Add(this, &ButtonClickSound::SendEvent); }
};

}  // namespace moonmill
