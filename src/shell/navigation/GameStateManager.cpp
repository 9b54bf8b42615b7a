/*
 * Records the current screen, then announces it, so listeners that read the state back see the new
 * one. The analytics event goes first, while the old state can still be named.
 */
#include "shell/navigation/GameStateManager.h"

#include <string>

#include "core/analytics/AnalyticsManager.h"
#include "engine/base/Names.h"

namespace moonmill {

void GameStateManager::ChangeGameState(GameState newGameState, bool sendEvent) {
  if (newGameState == GameState::MAP && sendEvent) {
    const std::string from(engine::EnumName(_currentGameState));
    AnalyticsManager::Instance->TrackCustomEvent("HOMETOWN_SCREEN_SHOWN", {{"from", from}});
  }
  _currentGameState = newGameState;
  OnGameStateChanged.Raise(newGameState);
}

}  // namespace moonmill
