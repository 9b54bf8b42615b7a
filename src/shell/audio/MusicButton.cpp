/*
 * Switches music and effects together with one button and saves both. _isBusOn holds the state on
 * display, and Show keeps it in step with the two content objects.
 */
#include "shell/audio/MusicButton.h"

#include "shell/audio/AudioManager.h"

namespace moonmill {

void MusicButton::Fields(engine::Archive& archive) {
  archive("ContentOn", ContentOn);
  archive("ContentOff", ContentOff);
  archive.Action("MusicButtonPressed", &MusicButton::MusicButtonPressed);
}

void MusicButton::MusicButtonPressed() {
  AudioManager& manager = *AudioManager::Instance;
  for (const AudioBusEnum bus : {AudioBusEnum::MUSIC, AudioBusEnum::SFX}) {
    _isBusOn ? manager.MuteBus(bus, true) : manager.UnmuteBus(bus, true);
  }
  // Show flips _isBusOn, so it must follow the loop that reads it.
  Show(!_isBusOn);
}

// The music switch alone decides the first display.
void MusicButton::OnStart() { Show(AudioManager::Instance->MusicBusOn()); }

void MusicButton::Show(bool on) {
  _isBusOn = on;
  ContentOn->SetActive(on);
  ContentOff->SetActive(!on);
}

}  // namespace moonmill
