#pragma once

#include "data/player/PlayerItemModel.h"

namespace moonmill {

// What the player has in one game mode.
struct PlayerInfoModel {
  // Free-form texts, mostly JSON documents that features keep under their own keys.
  engine::OrderedMap<std::string, std::string> Data;
  engine::OrderedMap<std::string, int32_t> Currencies;
  engine::OrderedMap<std::string, int32_t> Counters;
  engine::OrderedMap<std::string, bool> Flags;
  engine::OrderedMap<std::string, int64_t> Timers;
  PlayerItemList Items;

  void Fields(engine::Archive& archive);
};

// By "MainGame" or the id of a limited-time event.
using PlayerInfoModelMap = engine::OrderedMap<std::string, PlayerInfoModel>;

// The whole player, as the save file and the cloud document store it.
struct PlayerModel {
  std::string PlayerId;
  // Server time of the last stamping change. Of two copies, the one with the later stamp wins.
  int64_t LastSave = 0;
  // Absent until loaded.
  std::optional<PlayerInfoModelMap> PlayerInfoModels;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
