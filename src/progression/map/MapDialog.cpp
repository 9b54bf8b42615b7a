/*
 * Opens the map and answers which building and block belong to a level number. The first ShowMap
 * gives the map's assets their unlock conditions and builds `_levels`, a flat table in block order
 * whose index serves as the level number. Each ShowMap then refreshes the special buildings and
 * the block's bar before the map appears. Lookups made before the first ShowMap find an empty
 * table and return empty results.
 */
#include "progression/map/MapDialog.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "data/errors/ErrorReportManager.h"
#include "data/player/PlayerManager.h"
#include "progression/appointments/MapSpecialBuilding.h"
#include "progression/decorations/MapDecoration.h"
#include "progression/map/MapBlockProgression.h"

#include "engine/text/Strings.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

constexpr int NoticePanelsId = 3;

}  // namespace

void MapDialog::Fields(engine::Archive& archive) {
  archive("BlockMainBuildings", BlockMainBuildings);
  archive("SpecialBuildings", SpecialBuildings);
  archive("Map", Map);
  archive("Clouds", Clouds);
  archive("LeavesParticles", LeavesParticles);
  archive("MapGameplayUIObjectPool", MapGameplayUIObjectPool);
  archive("DecorationButtons", DecorationButtons);
}

void MapDialog::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &MapDialog::OnEverythingLoaded);
  GameStateManager::OnGameStateChanged.Add(this, &MapDialog::OnGameStateChanged);
}

void MapDialog::OnDisable() {
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  GameStateManager::OnGameStateChanged.RemoveAll(this);
}

void MapDialog::OnEverythingLoaded() {
  // Until the tutorial is completed the clouds do not get their "appear" animation from here.
  if (TutorialsManager::Instance->IsCompleted("01_FTUE")) Clouds->SetAnimation("appear", false);
}

void MapDialog::OnGameStateChanged(GameState state) {
  if (state == GameState::DECORATION) {
    LeavesParticles->Pause();
  } else {
    LeavesParticles->Play();
  }
}

void MapDialog::ShowMap() {
  // This part must run once: CacheLevels appends to `_levels`, and a second pass would list every
  // building twice.
  if (!_initialized) {
    InitializeContent();
    CacheLevels();
    _initialized = true;
  }
  RefreshSpecialBuildings();
  // Needs the table from CacheLevels, since it asks this dialog for the current block.
  MapBlockProgression::Instance->Refresh();
  Map->SetActive(true);
  // Without the sequence component the map is still shown, but OnMapRevealed is not called from
  // here, and so neither is the panel it schedules.
  if (const auto sequence = Object().Get<ShowMapAnimationSequence>()) {
    sequence->TryExecute({this, &MapDialog::OnMapRevealed});
  }
}

void MapDialog::GoToLevel(bool force) {
  // In the workshop already, an unforced call does nothing at all, not even hide the map.
  if (!force && GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP) return;
  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP, false);
  HideMap();
}

void MapDialog::OnMapRevealed() {
  // The panel follows one second after the reveal, and only for a player who has reached the last
  // level.
  if (PlayerManager::Instance->GetFlag(ProgressionKeys::ReachedMaxLevel))
    CallAfter(1, &MapDialog::ShowComingSoonPanel);
}

void MapDialog::ShowComingSoonPanel() {
  PanelsEvents::ShowPanel("ComingSoon", PanelBehavior::KeepInStack, {}, {}, NoticePanelsId);
  AnalyticsManager::Instance->TrackCustomEvent("ComingSoonShown");
}

void MapDialog::InitializeContent() {
  if (BlockMainBuildings.empty()) {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance, "Unable to initialize main buildings. Null references in inspector");
    return;
  }
  // Raised before each use, so the first building is level 0. The count runs on across blocks, and
  // a null building takes no number.
  int level = -1;
  for (const auto& block : BlockMainBuildings) {
    if (!block) {
      ErrorReportManagerExtension::LogWarning(
          ErrorReportManager::Instance, "Unable to initialize map content. Null reference in inspector");
      continue;
    }
    if (block->Levels.empty()) {
      ErrorReportManagerExtension::LogWarning(
          ErrorReportManager::Instance,
          engine::Format("Unable to initialize map content. Level count for main building is invalid ({0})",
                         block->GetLevelsAmount()));
      continue;
    }
    for (const auto& building : block->Levels) {
      if (!building) continue;
      ++level;
      // The children share their building's level and are initialized before it.
      for (const auto& child : building->Children()) child->Initialize(MapBaseAsset::OnceCleared(level));
      building->Initialize(MapBaseAsset::OnceCleared(level));
    }
    // `level` is now that of the block's last building. With blocks of 3 and 4 buildings the
    // levels are 0 to 2 and 3 to 6, so the second block waits for level 6 to be cleared.
    block->Initialize(MapBaseAsset::OnceCleared(level));
    for (const auto& child : block->Children()) {
      // A slot knows its own level.
      if (!dynamic_cast<MapDecoration*>(&*child)) child->Initialize(MapBaseAsset::OnceCleared(level));
    }
  }
}

void MapDialog::CacheLevels() {
  if (BlockMainBuildings.empty()) {
    ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance,
                                            "Unable to cache map builds by id. Null reference in inspector");
    return;
  }
  for (const auto& block : BlockMainBuildings) {
    if (!block) continue;
    // The order of these entries carries the meaning: the position in the table is what LevelAt
    // takes as the level.
    for (const auto& building : block->GetMapBuildings()) _levels.push_back({building, block});
  }
}

void MapDialog::RefreshSpecialBuildings() {
  // An empty list is only logged; the loop below then has nothing to do.
  if (SpecialBuildings.empty())
    LogHelper::LogWarning("Unable to initialize special buildings. Null inspector reference");
  for (const auto& building : SpecialBuildings) {
    if (building) building->Refresh();
  }
}

MapDialog::Level MapDialog::LevelAt(int level) const {
  // A negative level or one past the table gives an empty pair, so callers of the Try methods have
  // to check for null.
  return level >= 0 && level < std::ssize(_levels) ? _levels[level] : Level();
}

engine::Ref<MapMainBuilding> MapDialog::TryGetCurrentMainBuilding() const {
  return TryGetMainBuildingForLevel(ProgressionManager::Instance->GetCurrentProgressionLevelNumber());
}

engine::Ref<MapBuilding> MapDialog::TryGetMapBuildingByLevel(int level) const {
  return LevelAt(level).Building;
}

engine::Ref<MapMainBuilding> MapDialog::TryGetMainBuildingForLevel(int level) const {
  return LevelAt(level).MainBuilding;
}

std::optional<int> MapDialog::GetUnlockLevelForMainBuilding(engine::Ref<MapMainBuilding> mainBuilding) const {
  // Searches from the end and returns one past the block's last level. With blocks of 3 and 4
  // levels the first gives 3 and the second 7; a block that is not in the table gives no value.
  for (int after = static_cast<int>(_levels.size()); after > 0; --after) {
    if (_levels[after - 1].MainBuilding == mainBuilding) return after;
  }
  return std::nullopt;
}

// Takes off the size of each block that lies wholly before the level. With blocks of 3 and 4,
// level 5 becomes 2. Past the last block the remainder is returned, so level 7 becomes 0.
int MapDialog::GetNormalizedLevelNumber(int levelNumber) const {
  for (const auto& block : BlockMainBuildings) {
    if (!block) continue;
    if (levelNumber < block->GetLevelsAmount()) break;
    levelNumber -= block->GetLevelsAmount();
  }
  return levelNumber;
}

}  // namespace moonmill
