#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/tween/Tween.h"
#include "shell/audio/AudioEvents.h"

namespace moonmill {

// One effect or track of a group, and the source that it plays through.
class AudioElement : public engine::Component {
 public:
  // In lower case, or no request finds it.
  std::string Name;
  engine::Ref<engine::SoundSource> Source;
  AudioBusEnum Bus = AudioBusEnum::SFX;
  // How many times the sound can overlap itself.
  int Voices = 1;
  float Volume = 1;
  float TrimStartPercentage = 0;
  // Only times playlists; playback runs on to the clip's end.
  float TrimEndPercentage = 100;
  float OriginalDuration = 0;
  float Duration = 0;

  void Fields(engine::Archive& archive) override;

  void Play(bool loop) { PlayCustomVolume(0, loop); }
  // A volume of 0 means the element's own.
  void PlayCustomVolume(float customVolume, bool loop);
  void PlayTargetVolume(const AudioTarget3D& target, bool loop);
  void PlayWithFadeIn(float fadeTime, bool loop);
  void Fade(float targetVolume, float fadeTime);
  void StopWithFadeOut(float fadeTime);
  void StopAudio();

  void Mute();
  void Unmute();
  void UpdateBusVolume();
  // Gives the trimmed length. Trims that overlap are reset.
  float UpdateDuration();

 private:
  void OnUpdate() override;
  float BusVolume() const;
  void Restart(float volume, bool loop);

  std::optional<AudioTarget3D> _target;
  engine::Tween _fadeTween;
};

// Music that plays in order, round and round.
struct Playlist {
  std::string Name = "playlist";
  std::vector<engine::Ref<AudioElement>> Elements;

  void Fields(engine::Archive& archive) {
    archive("Name", Name);
    archive("Elements", Elements);
  }
};

}  // namespace moonmill
