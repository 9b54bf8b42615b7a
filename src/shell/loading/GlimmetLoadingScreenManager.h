#pragma once

#include "data/loading/LoadingScreenManager.h"
#include "engine/skeleton/Skeleton.h"

namespace moonmill {

// Gobbert eats the progress, and a cleared level is celebrated before the next one loads.
class GlimmetLoadingScreenManager : public LoadingScreenManager {
 public:
  // The same object as `LoadingScreenManager::Instance`.
  static inline engine::Ref<GlimmetLoadingScreenManager> Instance;

  engine::Ref<engine::Skeleton> MainCharacter;
  engine::Ref<engine::Skeleton> LevelCleared;
  // The celebration, and what it lies in.
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> LoadingScreen;
  float MinTimeToShow = 0;

  void Fields(engine::Archive& archive) override;

  // Calls back after `MinTimeToShow` seconds.
  void ShowLevelWon(engine::Callback<> callback);
  void Continue() { _callback(); }

  void ToggleBackground(bool visible) override;

 private:
  static constexpr float SmallestStep = 0.05f;

  void OnCreate() override;
  void OnDisable() override { EndCelebration(); }
  void OnUpdate() override;

  void Eat();
  void EndCelebration();

  engine::Callback<> _callback;
  float _currentValue = 0;
  bool _animating = false;
};

}  // namespace moonmill
