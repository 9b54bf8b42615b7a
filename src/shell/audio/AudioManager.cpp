/*
 * Passes sound requests on as static events and runs playlists itself. A request made while no
 * group is subscribed has no effect. Mute and unmute first record the switch, then raise the
 * event, so present groups react to the event and later ones read the switch when enabled. One
 * routine plays the current playlist track by track, sharing _currentMusic and _playlistIndex with
 * the methods that start and stop it.
 */
#include "shell/audio/AudioManager.h"

#include "engine/platform/Preferences.h"
#include "shell/audio/AudioGroup.h"

namespace moonmill {
namespace {

// These are the keys of the saved switches; with other keys, earlier settings would no longer be
// found.
const char* BusPreference(AudioBusEnum bus) { return bus == AudioBusEnum::MUSIC ? "MusicBusOn" : "SfxBusOn"; }

}  // namespace

void AudioManager::Fields(engine::Archive& archive) {
  archive("MusicBusVolume", MusicBusVolume);
  archive("SfxBusVolume", SfxBusVolume);
}

void AudioManager::Play(const std::string& audioName, bool loop, int groupId) {
  AudioEvents::OnPlay.Raise(audioName, loop, groupId);
}

void AudioManager::PlayWithCrossfade(const std::string& audioName, bool loop, int groupId,
                                     float crossfadeTime) {
  AudioEvents::OnPlayWithCrossfade.Raise(audioName, loop, groupId, crossfadeTime);
}

void AudioManager::PlayCustomVolume(const std::string& audioName, float volume, bool loop, int groupId) {
  AudioEvents::OnPlayCustomVolume.Raise(audioName, volume, loop, groupId);
}

void AudioManager::PlayTargetVolume(const std::string& audioName, const AudioTarget3D& target, bool loop,
                                    int groupId) {
  AudioEvents::OnPlayTargetVolume.Raise(audioName, target, loop, groupId);
}

void AudioManager::PlayWithFadeIn(const std::string& audioName, int groupId, float fadeTime, bool loop) {
  AudioEvents::OnPlayWithFadeIn.Raise(audioName, groupId, fadeTime, loop);
}

void AudioManager::Pause(const std::string& audioName, int groupId) {
  AudioEvents::OnPause.Raise(audioName, groupId);
}

void AudioManager::Unpause(const std::string& audioName, int groupId) {
  AudioEvents::OnUnpause.Raise(audioName, groupId);
}

void AudioManager::Stop(const std::string& audioName, int groupId) {
  AudioEvents::OnStop.Raise(audioName, groupId);
}

void AudioManager::StopWithFadeOut(const std::string& audioName, int groupId, float fadeTime) {
  AudioEvents::OnStopWithFadeOut.Raise(audioName, groupId, fadeTime);
}

void AudioManager::Fade(const std::string& audioName, int groupId, float targetVolume, float fadeTime) {
  AudioEvents::OnFade.Raise(audioName, groupId, targetVolume, fadeTime);
}

void AudioManager::MuteBus(AudioBusEnum bus, bool save) {
  SwitchBus(bus, false, save);
  AudioEvents::OnMuteBus.Raise(bus);
}

void AudioManager::UnmuteBus(AudioBusEnum bus, bool save) {
  SwitchBus(bus, true, save);
  AudioEvents::OnUnmuteBus.Raise(bus);
}

void AudioManager::SwitchBus(AudioBusEnum bus, bool on, bool save) {
  (bus == AudioBusEnum::MUSIC ? _musicBusOn : _sfxBusOn) = on;
  // Without save the switch changes for this run only, and the stored value stays as it was.
  if (!save) return;
  engine::Preferences::SetInt(BusPreference(bus), on ? 1 : 0);
  engine::Preferences::Flush();
}

void AudioManager::OnEnable() {
  // A bus with no stored value is on, and a stored value other than 1 means off.
  _musicBusOn = engine::Preferences::GetInt(BusPreference(AudioBusEnum::MUSIC), 1) == 1;
  _sfxBusOn = engine::Preferences::GetInt(BusPreference(AudioBusEnum::SFX), 1) == 1;
}

bool AudioManager::AddAudioGroup(AudioGroup& group) {
  // Compares by identity, so adding the same group twice keeps one entry. The result is true
  // either way.
  if (std::count(_audioGroups.begin(), _audioGroups.end(), &group) == 0) _audioGroups.emplace_back(group);
  return true;
}

bool AudioManager::RemoveAudioGroup(AudioGroup& group) {
  std::erase(_audioGroups, &group);
  return true;
}

std::vector<engine::Ref<AudioElement>> AudioManager::GetAudioElements(const std::string& name) const {
  std::vector<engine::Ref<AudioElement>> elements;
  for (const auto& group : _audioGroups)
    std::ranges::copy(group->ElementsNamed(name), std::back_inserter(elements));
  return elements;
}

void AudioManager::LoadPlaylist(const std::shared_ptr<Playlist>& playlist) {
  // Playlists are told apart by pointer, not by name. Two with the same name can both be loaded,
  // and PlayPlaylist then takes the one loaded first.
  if (std::ranges::count(_playlists, playlist) == 0) _playlists.push_back(playlist);
}

void AudioManager::UnloadPlaylist(const std::shared_ptr<Playlist>& playlist) {
  std::erase(_playlists, playlist);
}

void AudioManager::PlayPlaylist(const std::string& playlistName) {
  // An unknown name returns before anything is stopped, so the current playlist goes on.
  const auto found = std::ranges::find(_playlists, playlistName, &Playlist::Name);
  if (found == _playlists.end()) return;
  // The old routine must end first, since both would write the same index and current track.
  if (_playPlaylistCo) StopPlaylist();
  _playPlaylistCo = StartRoutine(PlayInTurn(*found));
}

void AudioManager::StopPlaylist() {
  if (_currentMusic) _currentMusic->StopAudio();
  // Stopping the track alone would not do: the routine would start the next one when its wait ran
  // out.
  _playPlaylistCo.Stop();
}

// Takes the pointer by value, so the playlist lives as long as the routine, even if it is unloaded
// meanwhile. Emptiness is tested before each track, so emptying the list ends the loop at the next
// turn.
engine::Routine AudioManager::PlayInTurn(std::shared_ptr<Playlist> playlist) {
  for (_playlistIndex = 0; !playlist->Elements.empty(); ++_playlistIndex) {
    // With three tracks the index runs 0, 1, 2, then 3 wraps to 0. The test is >= because the list
    // can shrink during the wait.
    if (_playlistIndex >= playlist->Elements.size()) _playlistIndex = 0;
    _currentMusic = playlist->Elements[_playlistIndex];
    // The playlist's group has been destroyed.
    if (!_currentMusic) break;
    _currentMusic->Play(false);
    // Duration is read after Play, which has just recomputed it from the clip and the trims.
    co_await engine::Seconds(_currentMusic->Duration);
  }
}

}  // namespace moonmill
