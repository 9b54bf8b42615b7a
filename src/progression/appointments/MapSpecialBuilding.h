#pragma once

#include "progression/appointments/MapSpecialGenerator.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

// The building that the map's offer sells. It listens while the map is hidden too, to know where the
// player comes from.
class MapSpecialBuilding : public engine::Component {
 public:
  engine::Ref<MapSpecialGenerator> Generator;
  // Shown until it is bought.
  engine::Ref<engine::SceneObject> BlockedBuildingObjects;

  // Queues the offer's panel; `beforeShow` runs when its turn comes.
  static void ShowOffer(engine::Ref<engine::Owner> owner, engine::Callback<> beforeShow = {});

  void Fields(engine::Archive& archive) override;
  void Refresh();

 private:
  void OnCreate() override;
  void OnEverythingLoaded();
  void OnGameStateChanged(GameState state);
  static bool IsOfferDue();

  GameState _prevCachedState = GameState::MAP;
};

}  // namespace moonmill
