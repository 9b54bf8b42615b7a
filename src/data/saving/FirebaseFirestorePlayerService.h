#pragma once

#include "data/saving/IPlayerService.h"

namespace services {
class Cloud;
}

namespace moonmill {

// Keeps the player as one document. At the start the copy with the later `LastSave` wins whole, and a tie
// keeps the local one; a local player who began blank, the save missing or damaged, always gives way. Before
// a document of another player's id, or one that beat a blank start, replaces the save, the save is kept
// aside.
class FirebaseFirestorePlayerService : public IPlayerService {
 public:
  void InitializePlayer(engine::Callback<bool> callback) override;
  void SetPlayerData(const PlayerModel& model, engine::Callback<bool> callback) override;
  void DeletePlayerData(engine::Callback<> callback) override;
  void HandleAppQuit() override;

  // The document is only ever written whole, so these three send nothing and never call back.
  void SetPlayerData(const engine::OrderedMap<std::string, std::string>&, engine::Callback<bool>) override {}
  void ConsumeItems(const ItemCost& items, engine::Callback<bool> callback) override;
  void UpdateItemsCustomData(const PlayerItemList& items, engine::Callback<bool> callback) override;

 private:
  void SetUserId(const std::string& userId);
  void Merge(const std::optional<engine::Value>& document);
  std::vector<std::string> ReasonsNotToSend(const PlayerModel& model) const;

  std::string _userId;
  // The `LastSave` that the document is known to hold.
  int64_t _lastSave = 0;
  // Null until a read has been sent.
  services::Cloud* _db = nullptr;
  // Until this run has seen the document, or that there is none, a write might destroy a better one.
  bool _readAnswered = false;
};

}  // namespace moonmill
