/*
 * Offers decoration mode from the map and slides the navigation bar according to the current
 * state. A tap only changes the state; the refresh that follows moves the bar, and closes the
 * decorations picker outside that mode.
 */
#include "shell/navigation/DecorationNavigationButton.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "progression/ProgressionManager.h"
#include "progression/decorations/DecorationsDialog.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationButton.h"

namespace moonmill {

void DecorationNavigationButton::Fields(engine::Archive& archive) {
  NavigationButton::Fields(archive);
  archive("Content", Content);
  archive("NavigationHudRectTransform", NavigationHudRectTransform);
}

void DecorationNavigationButton::OnClick() {
  if (!IsSelected()) GameStateManager::Instance->ChangeGameState(GameState::DECORATION, false);
}

void DecorationNavigationButton::Refresh() {
  Content->SetActive(ShouldBeActive());
  // A state change within the 0.25 seconds of a slide would otherwise leave two tweens moving the
  // same bar.
  _slide.Kill();
  _slide = engine::MoveYTo(NavigationHudRectTransform, IsSelected() ? BarHiddenY : BarShownY, SlideSeconds)
               .With(engine::Ease::Linear);
  const auto picker = DecorationsDialog::Instance;
  if (!IsSelected() && picker) picker->CloseDialog();
  // `Content` was set above, so a hidden button gives up its place in the row.
  RebuildBar(!IsContentActive());
}

bool DecorationNavigationButton::IsSelected() const {
  return GameStateManager::Instance->CurrentGameState() == GameState::DECORATION;
}

bool DecorationNavigationButton::ShouldBeActive() const {
  return GameStateManager::Instance->CurrentGameState() == GameState::MAP &&
         ProgressionManager::Instance->GetCurrentProgressionLevelNumber() > 0;
}

}  // namespace moonmill
