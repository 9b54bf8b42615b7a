/*
 * Turns an action into a change to the configured screen, the map by default; passing false keeps
 * the visit out of analytics.
 */
#pragma once

#include "engine/Kernel.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

class ChangeGameStateButton : public engine::Component {
 public:
  GameState NewState = GameState::MAP;

  void Fields(engine::Archive& archive) override {
    archive("NewState", NewState);
    archive.Action("ChangeState", &ChangeGameStateButton::ChangeState);
  }

  void ChangeState() { GameStateManager::Instance->ChangeGameState(NewState, false); }
};

}  // namespace moonmill
