#pragma once

#include "data/player/PlayerManager.h"
#include "engine/scene/Scenes.h"
#include "progression/map/MapDialog.h"
#include "progression/map/MapPanAndZoom.h"
#include "support/GameTest.h"

namespace moonmill {

class MapFixture : public support::GameTest {
 protected:
  // Starts the game as a player of that level who has seen every spot unlock. `prepare` changes the save
  // further.
  void StartAtLevel(int level, const std::function<void(PlayerManager&)>& prepare = {}) {
    Boot();
    PlayerManager& player = *PlayerManager::Instance;
    player.SetCounter("CurrentProgressionLevel", level);
    for (const auto& [spot, from] : {std::pair{"1", 1}, {"2", 3}, {"3", 6}, {"4", 9}}) {
      player.SetFlag(std::string("MapAppointment_potions_") + spot, level >= from);
    }
    if (prepare) prepare(player);
    Restart();
  }

  template <class T>
  static engine::Ref<T> Named(const std::string& name) {
    return engine::Scenes::Top().FindBelow(name)->Get<T>();
  }

  void LookAt(const std::string& name) {
    MapPanAndZoom::Instance->CenterOnPosition(engine::Scenes::Find(name)->WorldPosition());
    Game.RunFrames(2);
  }

  static engine::Vec2 CameraPlace() { return MapPanAndZoom::Instance->Camera->Object().WorldPosition().XY(); }
};

}  // namespace moonmill
