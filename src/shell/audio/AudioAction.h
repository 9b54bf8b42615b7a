#pragma once

#include "shell/audio/AudioEvents.h"

namespace moonmill {

enum class AudioEventActionEnum {
  PLAY,
  PLAY_WITH_CROSSFADE,
  PLAY_CUSTOM_VOLUME,
  PLAY_TARGET_3D,
  PLAY_AND_LOOP,
  PLAY_PLAYLIST,
  STOP_PLAYLIST,
  PAUSE,
  STOP,
  FADE,
  PLAY_WITH_FADEIN,
  STOP_WITH_FADEOUT,
  MUTE_SFX,
  UNMUTE_SFX,
  MUTE_MUSIC,
  UNMUTE_MUSIC,
};

// One audio request, set up in scene data and sent at a moment of its object's life or by a button.
class AudioAction : public engine::Component {
 public:
  // A sound or a playlist.
  std::string TargetName;
  AudioEventActionEnum EventAction = AudioEventActionEnum::PLAY;
  int AudioGruopId = 0;
  bool Loop = false;
  bool SaveBusState = false;
  AudioTarget3D Target3D;
  float CustomVolume = 0;
  float FadeTargetVolume = 0.5f;
  float FadeTime = 0.5f;
  bool TriggerOnStart = false;
  bool TriggerOnEnable = false;
  bool TriggerOnDisable = false;
  bool TriggerOnDestroy = false;
  // Only a marker: the button itself must list `SendEvent`.
  bool TriggerOnClick = false;

  void Fields(engine::Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  // Does nothing while there is no audio manager.
  void SendEvent();

 private:
  void OnStart() override { SendIf(TriggerOnStart); }
  void OnEnable() override { SendIf(TriggerOnEnable); }
  void OnDisable() override { SendIf(TriggerOnDisable); }
  void OnDestroy() override { SendIf(TriggerOnDestroy); }
  void SendIf(bool wanted) {
    if (wanted) SendEvent();
  }
};

}  // namespace moonmill
