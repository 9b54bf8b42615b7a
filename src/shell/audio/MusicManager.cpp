/*
 * Picks one of two tracks by the current level's background, fades it in, and fades the same track
 * out when the component is disabled.
 */
#include "shell/audio/MusicManager.h"

#include "progression/ProgressionManager.h"
#include "shell/audio/AudioManager.h"

namespace moonmill {

void MusicManager::StartLoading() {
  const std::string background = ProgressionManager::Instance->GetCurrentProgressionModel()->Background;
  // Any background but 01 and 02 gets the second track.
  _currentlyPlaying = background == "01" || background == "02" ? "game_music_01" : "game_music_02";
  AudioManager::Instance->PlayWithFadeIn(_currentlyPlaying, 0, 0.5f, true);
  FinishedLoading(true);
}

void MusicManager::OnDisable() {
  if (AudioManager::Instance) AudioManager::Instance->StopWithFadeOut(_currentlyPlaying, 0, 1);
}

}  // namespace moonmill
