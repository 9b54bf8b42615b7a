#pragma once

#include "engine/Kernel.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

// Hides the canvas group beside it on every screen but the factory. Its objects stay active, so timers run
// on.
class WorkshopOnly : public engine::Component {
 private:
  void OnStart() override {
    GameStateManager::OnGameStateChanged.Add(this, &WorkshopOnly::Refresh);
    Refresh(GameStateManager::Instance->CurrentGameState());
  }

  void Refresh(GameState state) {
    const auto group = Object().Get<engine::CanvasGroup>();
    group->BlocksRaycasts = state == GameState::WORKSHOP;
    group->SetAlpha(state == GameState::WORKSHOP ? 1 : 0);
  }
};

}  // namespace moonmill
