/*
 * Maps the generator configuration to its named fields for the archive, and works out ranks from
 * owned amounts.
 */
#include "factory/generators/GeneratorsModel.h"

namespace moonmill {

void GeneratorRankModel::Fields(engine::Archive& archive) {
  archive("RequiredAmount", RequiredAmount);
  archive("Modifier", Modifier);
  archive("CustomData", CustomData);
}

void GeneratorItemModel::Fields(engine::Archive& archive) {
  archive("Name", Name);
  archive("UnlockCost", UnlockCost);
  archive("UpgradeCost", UpgradeCost);
  archive("ResourceGenerated", ResourceGenerated);
  archive("CostMultiplier", CostMultiplier);
  archive("BaseBonus", BaseBonus);
  archive("LevelUpBonus", LevelUpBonus);
  archive("Time", Time);
  archive("Ranks", Ranks);
  archive("CustomData", CustomData);
  archive("Tag", Tag);
  archive("WaitForCollection", WaitForCollection);
  archive("WaitForGeneration", WaitForGeneration);
}

// Finds the first threshold still ahead; its index is the count of those reached. With 10, 25 and
// 50, 9 units give 0, 10 give 1 and 60 give 3. The search stops there, so the thresholds must
// ascend.
int GeneratorItemModel::RankAt(int amountOwned) const {
  const auto firstAhead =
      std::ranges::find_if(Ranks, [&](const auto& rank) { return amountOwned < rank.RequiredAmount; });
  return static_cast<int>(firstAhead - Ranks.begin());
}

void GeneratorsModel::Fields(engine::Archive& archive) {
  archive("MaxAmountOfGenerators", MaxAmountOfGenerators);
  archive("Generators", Generators);
  // Code that walks the list dereferences its entries.
  std::erase(Generators, nullptr);
}

}  // namespace moonmill
