#pragma once

#include "data/player/PlayerModel.h"

namespace moonmill {

// The player's cloud document. The game always writes both switches as false; an operator sets them.
struct FirestorePlayerModel : PlayerModel {
  // The next start takes this document, even over a newer save.
  bool ForceUpdate = false;
  // The next start begins a fresh player.
  bool ForceReset = false;

  void Fields(engine::Archive& archive);
};

class FirestoreHelper {
 public:
  static FirestorePlayerModel ToFirestore(const PlayerModel& model) { return {model}; }
  static PlayerModel FromFirestore(const FirestorePlayerModel& model) { return model; }

  // Throws `ReadError` for a value of the wrong kind, a null, or a document without the main game.
  static FirestorePlayerModel Convert(const engine::Value& document);
};

}  // namespace moonmill
