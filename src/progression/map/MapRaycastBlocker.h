#pragma once

#include "engine/Kernel.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

// Keeps touches on the map from reaching the floor's buttons behind it.
class MapRaycastBlocker : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> RaycastBlocker;

  void Fields(engine::Archive& archive) override { archive("RaycastBlocker", RaycastBlocker); }

 private:
  void OnStart() override { RaycastBlocker->SetActive(true); }
  void OnEnable() override {
    GameStateManager::OnGameStateChanged.Add(this, [this](GameState state) {
      RaycastBlocker->SetActive(state == GameState::MAP || state == GameState::DECORATION);
    });
  }
  void OnDisable() override { GameStateManager::OnGameStateChanged.RemoveAll(this); }
};

}  // namespace moonmill
