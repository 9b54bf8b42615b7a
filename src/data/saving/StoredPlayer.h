#pragma once

#include "data/player/PlayerModel.h"

// What the save file, the cloud document and the progress files have in common.
namespace moonmill {

// The `LastSave` of a player who has never changed anything; any other copy is newer.
inline constexpr int64_t NeverSaved = INT64_MIN;

// A player with one empty entry, for the main game.
PlayerModel BlankPlayer(std::string playerId, int64_t lastSave);

// Throws `ReadError` unless the stored game modes include the main game, without which nothing could be
// played or saved.
void RequireMainGame(const std::optional<PlayerInfoModelMap>& gameModes);

}  // namespace moonmill
