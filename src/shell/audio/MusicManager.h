#pragma once

#include "core/startup/ILoadable.h"

namespace moonmill {

// Plays the current level's background music for as long as its scene lasts. Loads after
// `ProgressionManager`.
class MusicManager : public ILoadable {
 public:
  void StartLoading() override;

 private:
  void OnDisable() override;

  std::string _currentlyPlaying;
};

}  // namespace moonmill
