#include "shell/Register.h"

#include "engine/scene/Component.h"
#include "shell/audio/AudioGroup.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/ButtonClickSound.h"
#include "shell/audio/MusicButton.h"
#include "shell/audio/MusicManager.h"

namespace moonmill {

void RegisterShellTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<AudioAction, AudioElement, AudioGroup, AudioManager, ButtonClickSound>();
  types.Components<MusicButton, MusicManager>();
}

}  // namespace moonmill
