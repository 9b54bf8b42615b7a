#pragma once

#include <memory>
#include <string>

#include "core/modifiers/GameplayModifierModel.h"
#include "engine/Kernel.h"

namespace moonmill {

enum class DecorationRarity { COMMON, RARE, EPIC, LEGENDARY, NONE };
enum class DecorationSize { ALL, SMALL, MEDIUM };

// A row of the configuration document "decorations".
struct DecorationModel {
  // Also the name of its item and of its sprite.
  std::string DecorationId;
  DecorationRarity Rarity = DecorationRarity::COMMON;
  // The name of a `DecorationSize`.
  std::string Size;

  void Fields(engine::Archive& archive) {
    archive("DecorationId", DecorationId);
    archive("Rarity", Rarity);
    archive("Size", Size);
  }

  std::string NameKey() const { return "Decoration_" + DecorationId; }
  // Whether it may stand in only one slot at a time.
  bool IsUnique() const { return Rarity != DecorationRarity::COMMON && Rarity != DecorationRarity::NONE; }
};

// A row of the configuration document "decoration_bonus".
struct DecorationRarityModel {
  DecorationRarity Rarity = DecorationRarity::COMMON;
  std::shared_ptr<GameplayModifierModel> BonusEffect;

  void Fields(engine::Archive& archive) {
    archive("Rarity", Rarity);
    archive("BonusEffect", BonusEffect);
  }
};

}  // namespace moonmill
