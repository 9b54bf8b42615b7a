/*
 * Redraws the progress bar of the block that contains the player's current level. The block and
 * the level's place in it come from MapDialog, whose level table must be built before Refresh is
 * called. A missing bar or label is logged and the remaining parts are still drawn.
 */
#include "progression/map/MapBlockProgression.h"

#include "data/errors/ErrorReportManager.h"
#include "engine/ui/Localization.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "progression/ProgressionManager.h"
#include "progression/appointments/MapGenerator.h"
#include "progression/map/MapDialog.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void MapBlockProgression::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive("CompletedBar", CompletedBar);
  archive("CurrentBar", CurrentBar);
  archive("BuildingNameLabel", BuildingNameLabel);
  archive("Separators", Separators);
}

void MapBlockProgression::Refresh() {
  const auto block = MapDialog::Instance->TryGetCurrentMainBuilding();
  // Null means that the current level has no entry in MapDialog's table, for example because it
  // lies past the last building.
  if (!block) {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        "Unable to refresh the Map block progression bar. Fail trying to get the current main building");
    Content->SetActive(false);
    return;
  }
  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  Object().Get<FollowGameplayCamera>()->ObjectToFollow = block->ProgressPosition;
  // The number within the block equals the levels done there. With blocks of 3 and 4 levels, level
  // 4 gives 1: CompletedBar shows 1 of 4 and CurrentBar 2 of 4.
  RefreshBars(MapDialog::Instance->GetNormalizedLevelNumber(level), block->GetLevelsAmount());
  if (BuildingNameLabel) {
    BuildingNameLabel->SetText(block->AppointmentGenerator->LocalizedName());
  } else {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance, "Unable to refresh the building name label. Null inspector reference");
  }
  RefreshSeparators(block->GetLevelsAmount());
  // Everything is set up even while the tutorial is unfinished; it just stays hidden.
  Content->SetActive(TutorialsManager::Instance->IsCompleted("01_FTUE"));
}

void MapBlockProgression::RefreshBars(int levelsDone, int levels) {
  if (CurrentBar) {
    CurrentBar->UpdateValues(levelsDone + 1, levels);
  } else {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        "Unable to refresh the block current progression bar. Null inspector reference");
  }
  if (CompletedBar) {
    CompletedBar->UpdateValues(levelsDone, levels);
  } else {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        "Unable to refresh the block completed progression bar. Null inspector reference");
  }
}

void MapBlockProgression::RefreshSeparators(int levels) {
  // The old separator is switched off and forgotten first, so the early returns below leave none
  // showing.
  if (const auto previous = std::exchange(_separatorSelected, {})) previous->SetActive(false);
  if (levels < 2) return;
  // Two levels use index 0 and four use index 2. A block with a single level needs no divider.
  if (levels - 2 >= std::ssize(Separators)) {
    ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance,
                                            "Unable to refresh the progress bar separators");
    return;
  }
  _separatorSelected = Separators[levels - 2];
  _separatorSelected->SetActive(true);
}

}  // namespace moonmill
