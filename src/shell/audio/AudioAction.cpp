/*
 * Turns one configured request into one call on the AudioManager. SendEvent reads the fields, puts
 * the target name in lower case and picks the manager method by EventAction; the trigger flags
 * take no part here, since the life-cycle methods test them before calling it. Fields ties the
 * members to archive keys and exposes SendEvent as a named action, and Check reports a target for
 * which no sound exists.
 */
#include "shell/audio/AudioAction.h"

#include "engine/audio/Sound.h"
#include "engine/text/Strings.h"
#include "shell/audio/AudioManager.h"

namespace moonmill {

// The strings are the keys of the stored values, so they have to stay as spelled, AudioGruopId
// included, for existing data to be read.
void AudioAction::Fields(engine::Archive& archive) {
  archive("TargetName", TargetName);
  archive("EventAction", EventAction);
  archive("AudioGruopId", AudioGruopId);
  archive("Loop", Loop);
  archive("SaveBusState", SaveBusState);
  archive("Target3D", Target3D);
  archive("CustomVolume", CustomVolume);
  archive("FadeTargetVolume", FadeTargetVolume);
  archive("FadeTime", FadeTime);
  archive("TriggerOnStart", TriggerOnStart);
  archive("TriggerOnEnable", TriggerOnEnable);
  archive("TriggerOnDisable", TriggerOnDisable);
  archive("TriggerOnDestroy", TriggerOnDestroy);
  archive("TriggerOnClick", TriggerOnClick);
  archive.Action("SendEvent", &AudioAction::SendEvent);
}

void AudioAction::Check(std::vector<std::string>& problems) {
  // A playlist's name is not a sound's name, so it is not looked up here.
  if (TargetName.empty() || EventAction == AudioEventActionEnum::PLAY_PLAYLIST) return;
  if (!engine::Sound::Exists(engine::ToLower(TargetName)))
    problems.push_back("there is no sound '" + TargetName + "'");
}

void AudioAction::SendEvent() {
  if (!AudioManager::Instance) return;
  AudioManager& manager = *AudioManager::Instance;
  const std::string name = engine::ToLower(TargetName);
  const int group = AudioGruopId;
  using enum AudioEventActionEnum;
  switch (EventAction) {
    case PLAY:
      return manager.Play(name, Loop, group);
    case PLAY_WITH_CROSSFADE:
      return manager.PlayWithCrossfade(name, Loop, group, FadeTime);
    // A CustomVolume of 0, the default, plays at the element's own volume.
    case PLAY_CUSTOM_VOLUME:
      return manager.PlayCustomVolume(name, CustomVolume, Loop, group);
    case PLAY_TARGET_3D:
      return manager.PlayTargetVolume(name, Target3D, Loop, group);
    // Loops whatever the Loop field says, as does PLAY_WITH_FADEIN below.
    case PLAY_AND_LOOP:
      return manager.Play(name, true, group);
    case PLAY_PLAYLIST:
      return manager.PlayPlaylist(name);
    case STOP_PLAYLIST:
      return manager.StopPlaylist();
    case PAUSE:
      return manager.Pause(name, group);
    case STOP:
      return manager.Stop(name, group);
    case FADE:
      return manager.Fade(name, group, FadeTargetVolume, FadeTime);
    case PLAY_WITH_FADEIN:
      return manager.PlayWithFadeIn(name, group, FadeTime, true);
    case STOP_WITH_FADEOUT:
      return manager.StopWithFadeOut(name, group, FadeTime);
    case MUTE_SFX:
      return manager.MuteBus(AudioBusEnum::SFX, SaveBusState);
    case UNMUTE_SFX:
      return manager.UnmuteBus(AudioBusEnum::SFX, SaveBusState);
    case MUTE_MUSIC:
      return manager.MuteBus(AudioBusEnum::MUSIC, SaveBusState);
    case UNMUTE_MUSIC:
      return manager.UnmuteBus(AudioBusEnum::MUSIC, SaveBusState);
  }
}

}  // namespace moonmill
