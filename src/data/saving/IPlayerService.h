#pragma once

#include "data/player/PlayerModel.h"
#include "engine/Kernel.h"

namespace moonmill {

class ItemCost;

// Keeps the cloud's copy of the player.
class IPlayerService : public engine::Owner {
 public:
  // Reads the cloud's copy and decides which one the player goes on with.
  virtual void InitializePlayer(engine::Callback<bool> callback) = 0;
  virtual void SetPlayerData(const engine::OrderedMap<std::string, std::string>& data,
                             engine::Callback<bool> callback) = 0;
  // A write that is skipped reports true.
  virtual void SetPlayerData(const PlayerModel& model, engine::Callback<bool> callback) = 0;
  virtual void ConsumeItems(const ItemCost& items, engine::Callback<bool> callback) = 0;
  virtual void UpdateItemsCustomData(const PlayerItemList& items, engine::Callback<bool> callback) = 0;
  // Calls back however the deletion ends.
  virtual void DeletePlayerData(engine::Callback<> callback) = 0;
  virtual void HandleAppQuit() = 0;
};

}  // namespace moonmill
