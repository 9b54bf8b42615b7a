/*
 * Creates a blank player and checks stored ones by the same rule: the main game must have an
 * entry.
 */
#include "data/saving/StoredPlayer.h"

#include "core/helpers/Constants.h"

namespace moonmill {

PlayerModel BlankPlayer(std::string playerId, int64_t lastSave) {
  return {std::move(playerId), lastSave, PlayerInfoModelMap{{GameModeConstants::MAIN_GAME, {}}}};
}

void RequireMainGame(const std::optional<PlayerInfoModelMap>& gameModes) {
  // A missing map is refused like one without the key.
  if (!gameModes || !gameModes->Contains(GameModeConstants::MAIN_GAME)) {
    throw engine::ReadError("\"PlayerInfoModels\" has no entry for the main game");
  }
}

}  // namespace moonmill
