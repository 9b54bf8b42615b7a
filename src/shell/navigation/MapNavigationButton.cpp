/*
 * Ties the map's visibility to the current state: a tap requests the map state, and the refresh
 * shows or hides the map to match. The button's content depends on a tutorial stage, its locked
 * look on the progression level.
 */
#include "shell/navigation/MapNavigationButton.h"

#include "progression/ProgressionManager.h"
#include "progression/map/MapDialog.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationButton.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void MapNavigationButton::Fields(engine::Archive& archive) {
  NavigationButton::Fields(archive);
  archive("Content", Content);
  archive("LockedContent", LockedContent);
}

void MapNavigationButton::OnClick() {
  if (!IsSelected()) GameStateManager::Instance->ChangeGameState(GameState::MAP, true);
}

void MapNavigationButton::Refresh() {
  Content->SetActive(ShouldBeActive());
  LockedContent->SetActive(ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0);
  // Decoration mode falls through both branches, because it takes place on the map and must leave
  // it as it is.
  if (IsSelected()) {
    MapDialog::Instance->ShowMap();
  } else if (GameStateManager::Instance->CurrentGameState() != GameState::DECORATION) {
    MapDialog::Instance->HideMap();
  }
  RebuildBar(IsSelected());
}

bool MapNavigationButton::IsSelected() const {
  return GameStateManager::Instance->CurrentGameState() == GameState::MAP;
}

bool MapNavigationButton::ShouldBeActive() const {
  return TutorialsManager::Instance->IsStageCompleted("01_FTUE", 2);
}

}  // namespace moonmill
