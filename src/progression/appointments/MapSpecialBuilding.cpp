/*
 * Keeps a purchasable map building's look in step with what the player owns, and queues its offer
 * when the player comes back to the map. Creation only subscribes to events; item grants start to
 * trigger a refresh once everything has loaded. Game state changes take a separate path, which
 * compares the new state with the cached one and then checks whether the offer is due.
 */
#include "progression/appointments/MapSpecialBuilding.h"

#include "core/helpers/LogHelper.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "shop/offers/MapOfferDialog.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

constexpr const char* OfferShownCounter = "MapSpecialOfferShown";

bool IsMapTaught() { return TutorialsManager::Instance->IsCompleted("07_Decorations_2"); }

}  // namespace

void MapSpecialBuilding::Fields(engine::Archive& archive) {
  archive("Generator", Generator);
  archive("BlockedBuildingObjects", BlockedBuildingObjects);
}

void MapSpecialBuilding::OnCreate() {
  DependencyManager::OnEverythingLoaded.Add(this, &MapSpecialBuilding::OnEverythingLoaded);
  GameStateManager::OnGameStateChanged.Add(this, &MapSpecialBuilding::OnGameStateChanged);
}

void MapSpecialBuilding::OnEverythingLoaded() {
  // Replaces the initial MAP value, so the next change is compared with where the player really
  // was.
  _prevCachedState = GameStateManager::Instance->CurrentGameState();
  // Not before now: loading may grant items ahead of what a refresh reads.
  PlayerManager::OnItemsAdded.Add(this, &MapSpecialBuilding::Refresh);
}

void MapSpecialBuilding::Refresh() {
  Generator->Object().SetActive(IsMapTaught());
  // The special generator ignores its main building, so an empty reference will do.
  Generator->InitializeMapGenerator({});
  if (BlockedBuildingObjects) {
    BlockedBuildingObjects->SetActive(!Generator->IsUnlocked());
  } else {
    LogHelper::LogWarning("Unable to set special building as active. Null inspector reference");
  }
}

void MapSpecialBuilding::OnGameStateChanged(GameState state) {
  // The cache moves on with every change, so only the state just before counts: WORKSHOP to MAP is
  // an arrival, WORKSHOP to DECORATION to MAP is not.
  const GameState previous = std::exchange(_prevCachedState, state);
  const bool arrived =
      state == GameState::MAP && (previous == GameState::WORKSHOP || previous == GameState::SHOP);
  if (arrived && IsOfferDue()) {
    // The counter is set when the panel's turn comes, not when it is queued, so an offer still
    // waiting has not used up its one showing.
    ShowOffer(this, {this, [] { PlayerManager::Instance->SetCounter(OfferShownCounter, 1); }});
  }
}

bool MapSpecialBuilding::IsOfferDue() {
  const auto player = PlayerManager::Instance;
  return IsMapTaught() && !ShowMapAnimationSequence::Instance->IsSequenceRunning() &&
         player->GetItemBalance("map_building_gems") <= 0 && player->GetCounter(OfferShownCounter) == 0;
}

void MapSpecialBuilding::ShowOffer(engine::Ref<engine::Owner> owner, engine::Callback<> beforeShow) {
  // Captured by value, because the panel may be prepared after this call has returned.
  const auto prepare = [beforeShow](engine::Ref<PanelGameObject> panel) {
    if (const auto offer = panel->Object().Get<MapOfferDialog>()) offer->Initialize();
    beforeShow();
  };
  PanelsEvents::ShowPanel("MapOfferDialog", PanelBehavior::Queue, {&*owner, prepare});
}

}  // namespace moonmill
