#pragma once

#include "shell/audio/AudioElement.h"

namespace moonmill {

// Owns effects and music, as child objects, and answers the manager's requests that carry its id.
class AudioGroup : public engine::Component {
 public:
  using Elements = std::vector<engine::Ref<AudioElement>>;

  // Such a group belongs in the first scene only, or each load of its scene doubles it.
  bool DontDestroy = false;
  int Id = 0;
  std::shared_ptr<Playlist> GroupPlaylist = std::make_shared<Playlist>();
  bool OneMusicAtATime = false;
  Elements Sfxs;
  Elements Music;

  void Fields(engine::Archive& archive) override;

  void Play(const std::string& audioName, bool loop, int groupId);
  void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
  void PlayCustomVolume(const std::string& audioName, float volume, bool loop, int groupId);
  void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop, int groupId);
  void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
  void Pause(const std::string& audioName, int groupId);
  void Unpause(const std::string& audioName, int groupId);
  void Stop(const std::string& audioName, int groupId);
  void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);
  void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);
  void MuteBus(AudioBusEnum bus);
  void UnmuteBus(AudioBusEnum bus);
  void UpdateBusVolume();

  // Every voice of that name, effects first.
  Elements ElementsNamed(const std::string& audioName) const;

  // For building a group and trying it out.
  void CreateAudio(const engine::Sound& clip, bool music);
  void DeleteAudio(const std::string& audioName, bool music);
  // Drops the entries that are no longer children, or no longer music.
  void UpdateLists();
  void AddToPlaylist(AudioElement& element);
  void RemoveFromPlaylist(AudioElement& element);
  void PlayRandom(AudioBusEnum bus);
  void StopAll();
  void StopAllSFX();
  void StopAllMusic();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Elements& ListOf(AudioBusEnum bus) { return bus == AudioBusEnum::MUSIC ? Music : Sfxs; }
  Elements AllElements() const;
  void AddVoices();
  // These give nothing for another group's id.
  engine::Ref<AudioElement> FindAudio(const std::string& audioName, int groupId) const;
  engine::Ref<AudioElement> FindToPlay(const std::string& audioName, int groupId);
  engine::Ref<AudioElement> FindToStop(const std::string& audioName, int groupId) const;

  bool _hasVoices = false;
};

}  // namespace moonmill
