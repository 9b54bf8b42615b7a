#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

enum class GameState { MAP, WORKSHOP, SHOP, DECORATION };

// Holds which of the four screens is current. The listeners show and hide their own parts.
class GameStateManager : public Singleton<GameStateManager> {
 public:
  // Raised for a change to the current screen too.
  static inline engine::Event<GameState> OnGameStateChanged;

  GameState CurrentGameState() const { return _currentGameState; }
  // `sendEvent` reports a visit to the map to analytics.
  void ChangeGameState(GameState newGameState, bool sendEvent = false);

 private:
  GameState _currentGameState = GameState::MAP;
};

}  // namespace moonmill
