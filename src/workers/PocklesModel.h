#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// A rank: the level at which it is reached, and the cards that the promotion uses up.
struct PockleTierProgressionModel {
  int32_t Level = 0;
  int32_t AmountCards = 0;

  void Fields(engine::Archive& archive) {
    archive("Level", Level);
    archive("AmountCards", AmountCards);
  }
};

// How the Pockles of one rarity grow.
struct PocklesUpgradeModel {
  int32_t Rarity = 0;
  int32_t MaxLevel = 0;
  // In ascending order of level.
  std::vector<PockleTierProgressionModel> TierProgression;

  void Fields(engine::Archive& archive) {
    archive("Rarity", Rarity);
    archive("MaxLevel", MaxLevel);
    archive("TierProgression", TierProgression);
  }
};

struct PocklesModel {
  std::string Id;
  int32_t Rarity = 0;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("Rarity", Rarity);
  }
};

}  // namespace moonmill
