/*
 * Reads the configured rows and works out what a level brings: rank, bonus, price and skin. The
 * results are computed on each call, and `RankIndexAt` is the base for the next rank, the bonus
 * and the price. The examples below take ranks at levels 5, 10 and 20.
 */
#include "workers/PocklesModel.h"

#include "engine/math/Math.h"

namespace moonmill {

void PockleTierProgressionModel::Fields(engine::Archive& archive) {
  archive("Level", Level);
  archive("AmountCards", AmountCards);
}

void PockleSkinProgression::Fields(engine::Archive& archive) {
  archive("Level", Level);
  archive("SkinId", SkinId);
}

void PocklesUpgradeModel::Fields(engine::Archive& archive) {
  archive("Rarity", Rarity);
  archive("CardsLimit", CardsLimit);
  archive("MaxLevel", MaxLevel);
  archive("CostMultPerLevel", CostMultPerLevel);
  archive("CostMultPerTier", CostMultPerTier);
  archive("BonusMultPerLevel", BonusMultPerLevel);
  archive("BonusMultPerTier", BonusMultPerTier);
  archive("TierProgression", TierProgression);
  archive("SkinProgression", SkinProgression);
  archive("SkillMultiplier", SkillMultiplier);
  archive("SkillDuration", SkillDuration);
  archive("SkillCooldown", SkillCooldown);
}

// Keeps the last rank whose level is reached: 4 gives -1, 12 gives 1.
int PocklesUpgradeModel::RankIndexAt(int32_t level) const {
  int reached = -1;
  for (int index = 0; index < std::ssize(TierProgression); ++index) {
    if (TierProgression[index].Level <= level) reached = index;
  }
  return reached;
}

std::optional<PockleTierProgressionModel> PocklesUpgradeModel::NextRankAt(int32_t level) const {
  // Below the first rank, -1 becomes 0 and so picks the first. From level 20 on there is no next
  // rank.
  const int next = RankIndexAt(level) + 1;
  if (next >= std::ssize(TierProgression)) return std::nullopt;
  return TierProgression[next];
}

bool PocklesUpgradeModel::IsTierUpAt(int32_t level) const {
  const auto next = NextRankAt(level);
  return next && next->Level == level + 1;
}

double PocklesUpgradeModel::BonusAt(int32_t level) const {
  // With 2 per level and 5 per tier, level 10 gives 10 * 2 + 2 * 5 = 30.
  return static_cast<double>(level) * BonusMultPerLevel + (RankIndexAt(level) + 1.0) * BonusMultPerTier;
}

int32_t PocklesUpgradeModel::CostAt(int32_t level) const {
  // A promotion is already charged for the rank it reaches. With 10 per level and 50 per tier,
  // level 9 costs 90 + 2 * 50 = 190 and level 10 costs 100 + 2 * 50 = 200.
  const int ranks = RankIndexAt(level) + 1 + (IsTierUpAt(level) ? 1 : 0);
  return engine::ToInt32(static_cast<double>(level) * CostMultPerLevel +
                         static_cast<double>(ranks) * CostMultPerTier);
}

std::string PocklesUpgradeModel::SkinAt(int32_t level) const {
  // Also the answer below the first skin's level. `at` throws when there are no skins.
  std::string skinId = SkinProgression.at(0).SkinId;
  for (const PockleSkinProgression& skin : SkinProgression) {
    // Stopping at the first skin out of reach depends on the ascending order.
    if (level < skin.Level) break;
    skinId = skin.SkinId;
  }
  return skinId;
}

void PocklesModel::Fields(engine::Archive& archive) {
  archive("Id", Id);
  archive("Rarity", Rarity);
}

void PocklesGeneratorModel::Fields(engine::Archive& archive) {
  archive("GeneratorId", GeneratorId);
  archive("Bonus", Bonus);
}

}  // namespace moonmill
