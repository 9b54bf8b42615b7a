/*
 * Moves the progress bar in noticeable steps, with one eating animation at a time, and runs the
 * celebration of a won level. `ShowLevelWon` puts up the celebration and leaves it there when its
 * timer calls back; hiding the background or disabling the component clears it.
 */
#include "shell/loading/GlimmetLoadingScreenManager.h"

namespace moonmill {

void GlimmetLoadingScreenManager::Fields(engine::Archive& archive) {
  LoadingScreenManager::Fields(archive);
  archive("MainCharacter", MainCharacter);
  archive("LevelCleared", LevelCleared);
  archive("Content", Content);
  archive("LoadingScreen", LoadingScreen);
  archive("MinTimeToShow", MinTimeToShow);
}

void GlimmetLoadingScreenManager::ShowLevelWon(engine::Callback<> callback) {
  LoadingScreen->SetActive(true);
  Content->SetActive(true);
  // Stored before the timer starts, because `Continue` calls whatever is held here; a second call
  // before then replaces it.
  _callback = std::move(callback);
  LevelCleared->SetAnimation("appear");
  CallAfter(MinTimeToShow, &GlimmetLoadingScreenManager::Continue);
}

void GlimmetLoadingScreenManager::ToggleBackground(bool visible) {
  LoadingScreenManager::ToggleBackground(visible);
  if (!visible) EndCelebration();
}

void GlimmetLoadingScreenManager::OnCreate() {
  LoadingScreenManager::OnCreate();
  Instance = this;
}

void GlimmetLoadingScreenManager::OnUpdate() {
  if (!Visible()) return;
  const float progress = HighestProgress();
  // From 0.40, a progress of 0.44 is ignored and 0.46 is drawn.
  if (std::abs(progress - _currentValue) <= SmallestStep) return;
  _currentValue = progress;
  Progress->UpdateValues(_currentValue, 1, true, true, 0);
  // Steps that arrive during a bite still move the bar but do not restart the animation.
  if (MainCharacter && !_animating) Eat();
  PopulateLoadingProgressLabel(_currentValue);
}

void GlimmetLoadingScreenManager::Eat() {
  _animating = true;
  MainCharacter->SetAnimation("eating", true, {this, [this] {
                                                 MainCharacter->SetAnimation("idle");
                                                 _animating = false;
                                               }});
}

void GlimmetLoadingScreenManager::EndCelebration() {
  if (Content) Content->SetActive(false);
  if (LevelCleared) LevelCleared->SetAnimation("none");
}

}  // namespace moonmill
