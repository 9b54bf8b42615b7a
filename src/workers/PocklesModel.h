#pragma once

#include "core/modifiers/GameplayModifierModel.h"
#include "engine/serial/Archive.h"

namespace moonmill {

// A rank: the level at which it is reached, and the cards that the promotion uses up.
struct PockleTierProgressionModel {
  int32_t Level = 0;
  int32_t AmountCards = 0;

  void Fields(engine::Archive& archive);
};

// A skin, and the level from which it is worn.
struct PockleSkinProgression {
  int32_t Level = 0;
  std::string SkinId;

  void Fields(engine::Archive& archive);
};

// How the Pockles of one rarity grow: a row of "pockles_upgrades".
struct PocklesUpgradeModel {
  int32_t Rarity = 0;
  // A Pockle stops dropping once the player has ever received this many of its cards.
  int32_t CardsLimit = 0;
  int32_t MaxLevel = 0;
  int32_t CostMultPerLevel = 0;
  int32_t CostMultPerTier = 0;
  int32_t BonusMultPerLevel = 0;
  int32_t BonusMultPerTier = 0;
  // Both in ascending order of level.
  std::vector<PockleTierProgressionModel> TierProgression;
  std::vector<PockleSkinProgression> SkinProgression;
  int32_t SkillMultiplier = 0;
  // Seconds.
  float SkillDuration = 0;
  float SkillCooldown = 0;

  void Fields(engine::Archive& archive);

  // -1 below the first rank.
  int RankIndexAt(int32_t level) const;
  std::optional<PockleTierProgressionModel> NextRankAt(int32_t level) const;
  // Whether the step up from this level reaches the next rank.
  bool IsTierUpAt(int32_t level) const;
  double BonusAt(int32_t level) const;
  // The price of the step up from this level.
  int32_t CostAt(int32_t level) const;
  std::string SkinAt(int32_t level) const;
};

// A row of "pockles". The id also names the Pockle's item, text, rig and icon.
struct PocklesModel {
  std::string Id;
  int32_t Rarity = 0;
  // Linked by rarity when the roster loads.
  std::shared_ptr<PocklesUpgradeModel> UpgradeModel;

  void Fields(engine::Archive& archive);
};

using PocklePtr = std::shared_ptr<PocklesModel>;
using PockleList = std::vector<PocklePtr>;

// A row of "pockles_generators".
struct PocklesGeneratorModel {
  std::string GeneratorId;
  // The first is the generator's reward for two or more unlocked Pockles; the rest are not used.
  GameplayModifierList Bonus;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
