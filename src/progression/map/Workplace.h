#pragma once

#include "engine/Kernel.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

// A place on the map where Gobbert can be put to work.
class Workplace : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PocklePosition;
  engine::Ref<engine::SceneObject> Content;

  void Fields(engine::Archive& archive) override;
  void RefreshWorkplace(bool active);

 private:
  void OnEnable() override { GameStateManager::OnGameStateChanged.Add(this, &Workplace::OnGameStateChanged); }
  void OnDisable() override { GameStateManager::OnGameStateChanged.RemoveAll(this); }
  void OnGameStateChanged(GameState state);
  void ShowContent(bool shown);

  bool _active = false;
};

}  // namespace moonmill
