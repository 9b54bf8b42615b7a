#pragma once

#include "core/helpers/Constants.h"
#include "engine/base/Event.h"
#include "engine/base/Static.h"

namespace moonmill {

// Whether the main game or a limited-time event is being played. Every run starts in the main game.
class GameModeManager {
 public:
  static inline engine::Event<std::string> OnGameModeChanged;

  static std::string CurrentGameMode() { return *_currentGameMode; }
  // A mode from configuration, where "None" stands for the current one.
  static std::string Resolve(const std::string& gameMode) {
    return gameMode == GameModeConstants::NONE ? CurrentGameMode() : gameMode;
  }

  // Each removes all gameplay modifiers, and changes scene if one is named.
  static void ChangeToMainGame(const std::string& sceneToLoad);
  static void ChangeToLimitedTimeEvent(const std::string& sceneToLoad);
  static void ChangeGameMode(const std::string& sceneToLoad);

 private:
  static void ChangeTo(const std::string& gameMode, const std::string& sceneToLoad);

  static inline engine::Static<std::string> _currentGameMode{GameModeConstants::MAIN_GAME};
};

}  // namespace moonmill
