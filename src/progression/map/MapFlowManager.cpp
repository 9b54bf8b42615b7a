/*
 * Chooses between the map and the floor once the loading screen is gone. An unfinished first
 * tutorial ends the choice early, unless tutorials are skipped; otherwise the level, a player flag
 * and the in-memory request decide.
 */
#include "progression/map/MapFlowManager.h"

#include "data/player/PlayerManager.h"
#include "progression/ProgressionManager.h"
#include "progression/map/MapDialog.h"
#include "shell/navigation/GameStateManager.h"
#include "telemetry/abtests/AbTestManager.h"
#include "tutorials/TutorialHelper.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void MapFlowManager::LoadingScreenHidden() {
  // The first tutorial chooses its own screens.
  if (!TutorialsManager::Instance->IsCompleted("01_FTUE") && !AbTestManager::Instance->SkipTutorials())
    return;

  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  // This case leaves `ShouldShowMap` standing, so a later load in the same run can still open the
  // map through the second case.
  if (level >= 1 && !PlayerManager::Instance->GetFlag("StartSequence_01")) {
    OpenMap();
  } else if (ShouldShowMap && level >= 2 && TutorialHelper::Instance->IsLastMandatoryTutorialOver()) {
    OpenMap();
    ShouldShowMap = false;
  } else {
    MapDialog::Instance->GoToLevel(true);
  }
}

void MapFlowManager::OpenMap() {
  MapDialog::Instance->ShowMap();
  GameStateManager::Instance->ChangeGameState(GameState::MAP, false);
}

}  // namespace moonmill
