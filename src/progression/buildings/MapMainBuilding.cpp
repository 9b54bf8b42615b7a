/*
 * Runs the main building of a block: it filters the level buildings for others to use, refreshes
 * the generator, gum, children and levels in turn, and shows a particle on the map while the block
 * is current. Being current is a flag set by a separate call, and until then game state changes
 * leave the particle alone.
 */
#include "progression/buildings/MapMainBuilding.h"

#include "data/errors/ErrorReportManager.h"
#include "progression/appointments/MapGenerator.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

void MapMainBuilding::Fields(engine::Archive& archive) {
  MapBaseAsset::Fields(archive);
  archive("Levels", Levels);
  archive("BuildingStroke", BuildingStroke);
  archive("AppointmentGenerator", AppointmentGenerator);
  archive("ProgressPosition", ProgressPosition);
  archive("Particle", Particle);
  archive.Action("SetBuildingAsActive", &MapMainBuilding::SetBuildingAsActive);
}

void MapMainBuilding::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(this, [this](GameState state) {
    if (_isCurrentMainBuilding && Particle) Particle->SetActive(state == GameState::MAP);
  });
}

void MapMainBuilding::OnDisable() { GameStateManager::OnGameStateChanged.RemoveAll(this); }

void MapMainBuilding::Initialize(PrerequisiteList unlockPrereq) {
  MapBaseAsset::Initialize(std::move(unlockPrereq));
  // Nulls are dropped from this copy only. With 10 entries and one null, the levels amount is
  // still 10 while the cached list has 9.
  _cachedMapBuildings = Levels;
  if (Levels.empty())
    ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance,
                                            "Unable to cache building by id. Null inspector references");
  // However many nulls are removed, one warning is logged.
  if (std::erase_if(_cachedMapBuildings, [](const auto& building) { return !building; }) > 0) {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        "Unable to cache building by id. Null map building inspector reference");
  }
}

void MapMainBuilding::Refresh() {
  if (AppointmentGenerator) AppointmentGenerator->InitializeMapGenerator(this);
  RefreshGum();
  RefreshChildAssets();
  RefreshLevelMapAssets();
}

void MapMainBuilding::RefreshLevelMapAssets() {
  if (Levels.empty())
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance, "Unable to refresh level map assets. Null reference in inspector");
  // Walks the configured list, not the cached one, so it does not depend on initialising, and each
  // null is reported on every refresh.
  for (const auto& building : Levels) {
    if (building) {
      building->Refresh();
    } else {
      ErrorReportManagerExtension::LogWarning(
          ErrorReportManager::Instance, "Unable to refresh level map asset. Null reference in inspector");
    }
  }
}

void MapMainBuilding::SetBuildingAsActive() {
  _isCurrentMainBuilding = true;
  // Shown at once, whatever the game state; from the next state change on, the handler shows it
  // only on the map.
  if (Particle) Particle->SetActive(true);
  // The outline goes on the gum's renderer, the same one that fades when the block is unlocked.
  BuildingStroke->InitializeCurrentMainBuilding(GumSpriteRenderer);
}

}  // namespace moonmill
