/*
 * Declares the one entry point for audio requests and the state that outlasts a single request.
 * Callers name a sound and a group id, and the manager holds no sounds of its own, only references
 * to groups and shared playlists that come and go as groups are enabled and disabled. Bus volumes
 * and bus switches are separate: a volume scales levels, while a switch mutes.
 */
#pragma once

#include "core/startup/Singleton.h"
#include "shell/audio/AudioEvents.h"

namespace moonmill {

class AudioElement;
class AudioGroup;
struct Playlist;

// Plays sounds by name, in any case, through the group with the given id, and keeps the two buses' switches.
// It must be enabled before any group.
class AudioManager : public Singleton<AudioManager> {
 public:
  // Read when a level is set, so a change reaches sounds already playing only after
  // AudioEvents::UpdateBusVolume.
  float MusicBusVolume = 1;
  float SfxBusVolume = 1;

  void Fields(engine::Archive& archive) override;

  void Play(const std::string& audioName, bool loop = false, int groupId = 0);
  void PlayWithCrossfade(const std::string& audioName, bool loop, int groupId, float crossfadeTime);
  void PlayCustomVolume(const std::string& audioName, float volume, bool loop = false, int groupId = 0);
  void PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop, int groupId);
  void PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop);
  void Pause(const std::string& audioName, int groupId = 0);
  void Unpause(const std::string& audioName, int groupId = 0);
  void Stop(const std::string& audioName, int groupId = 0);
  void StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime);
  void Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime);

  // With `save` the switch also holds for later runs.
  void MuteBus(AudioBusEnum bus, bool save);
  void UnmuteBus(AudioBusEnum bus, bool save);
  bool MusicBusOn() const { return _musicBusOn; }
  bool SfxBusOn() const { return _sfxBusOn; }

  // Called by a group as it is enabled, and RemoveAudioGroup as it is disabled.
  bool AddAudioGroup(AudioGroup& group);
  bool RemoveAudioGroup(AudioGroup& group);
  // Gathers the matching voices of the enabled groups, whatever their ids.
  std::vector<engine::Ref<AudioElement>> GetAudioElements(const std::string& name) const;

  void LoadPlaylist(const std::shared_ptr<Playlist>& playlist);
  void UnloadPlaylist(const std::shared_ptr<Playlist>& playlist);
  // Here the name's case matters.
  void PlayPlaylist(const std::string& playlistName);
  void StopPlaylist();

 private:
  // Loads the saved switches, which groups read in their own OnEnable.
  void OnEnable() override;
  void SwitchBus(AudioBusEnum bus, bool on, bool save);
  engine::Routine PlayInTurn(std::shared_ptr<Playlist> playlist);

  bool _musicBusOn = true;
  bool _sfxBusOn = true;
  std::vector<std::shared_ptr<Playlist>> _playlists;
  // The last track started by the playlist routine; it stays set after a stop.
  engine::Ref<AudioElement> _currentMusic;
  engine::RoutineHandle _playPlaylistCo;
  size_t _playlistIndex = 0;
  std::vector<engine::Ref<AudioGroup>> _audioGroups;
};

}  // namespace moonmill
