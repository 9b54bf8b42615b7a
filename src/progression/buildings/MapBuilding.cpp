/*
 * Ranks one level's building against the player's current level, sets its outline to match, and
 * turns a tap on the current one into a switch to the workshop. The status is worked out on
 * initialising and whenever it is asked to be checked; a refresh updates only the gum and the
 * children.
 */
#include "progression/buildings/MapBuilding.h"

#include "core/prerequisites/PlayerPrereqs.h"
#include "progression/ProgressionManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationHud.h"
#include "shell/navigation/WorkshopNavigationButton.h"

namespace moonmill {

void MapBuilding::Fields(engine::Archive& archive) {
  MapBaseAsset::Fields(archive);
  archive("GumSprite", GumSprite);
  archive("CameraFollowedObject", CameraFollowedObject);
  archive("GobbertPosition", GobbertPosition);
  archive("BuildingStroke", BuildingStroke);
}

void MapBuilding::Initialize(PrerequisiteList unlockPrereq) {
  MapBaseAsset::Initialize(std::move(unlockPrereq));
  // Throws if the list is empty or its first entry is of another type.
  _levelNumber = dynamic_cast<const ProgressionLevelPrereq&>(*UnlockPrereq.at(0)).Level;
  CheckLevelStatus();
}

void MapBuilding::Refresh() {
  RefreshGum();
  RefreshChildAssets();
}

void MapBuilding::DoClickAction() {
  if (GameStateManager::Instance->CurrentGameState() == GameState::MAP &&
      _levelStatus == LevelStatus::READY) {
    NavigationHud::Instance->SelectButtonOfType<WorkshopNavigationButton>();
  }
}

void MapBuilding::CheckLevelStatus() {
  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  // With the current level at 5, building 4 is WON, 5 is READY and 6 is LOCKED. Only a won one is
  // passed as unlocked, with its own sprite in place of the gum's.
  if (_levelNumber < level) {
    _levelStatus = LevelStatus::WON;
    BuildingStroke->InitializeDecorationStroke(Object().GetInChildren<engine::SpriteRenderer>(), true);
  } else {
    _levelStatus = _levelNumber == level ? LevelStatus::READY : LevelStatus::LOCKED;
    BuildingStroke->InitializeDecorationStroke(GumSprite, false);
  }
}

}  // namespace moonmill
