/*
 * Lists the fields of both models under their storage keys; data stored under an old key is no
 * longer found once that key changes.
 */
#include "data/player/PlayerModel.h"

namespace moonmill {

void PlayerInfoModel::Fields(engine::Archive& archive) {
  archive("Data", Data);
  archive("Currencies", Currencies);
  archive("Counters", Counters);
  archive("Flags", Flags);
  archive("Timers", Timers);
  archive("Items", Items);
}

void PlayerModel::Fields(engine::Archive& archive) {
  archive("PlayerId", PlayerId);
  archive("LastSave", LastSave);
  archive("PlayerInfoModels", PlayerInfoModels);
}

}  // namespace moonmill
