#pragma once

#include "data/player/PlayerManager.h"
#include "engine/scene/Scenes.h"
#include "progression/appointments/MapGenerator.h"
#include "progression/buildings/MapMainBuilding.h"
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
    // A block's spot opens once all the levels of that block and those before it are cleared.
    int cleared = 0;
    for (const auto& spot : MapDialog::Instance->BlockMainBuildings) {
      cleared += spot->GetLevelsAmount();
      player.SetFlag("MapAppointment_" + spot->AppointmentGenerator->Id, level >= cleared);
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
