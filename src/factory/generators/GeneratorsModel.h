#pragma once

#include "core/modifiers/GameplayModifierModel.h"
#include "factory/idle/ResourceCost.h"

namespace moonmill {

struct GeneratorRankModel {
  int RequiredAmount = 0;
  // Tagged "Rank", so that a soft reset removes it. Only copies of it are applied.
  std::shared_ptr<GameplayModifierModel> Modifier;
  engine::OrderedMap<std::string, engine::Value> CustomData;

  void Fields(engine::Archive& archive);
};

// One configured generator.
struct GeneratorItemModel {
  std::string Name;
  // The price of the first unit; without one, that is bought like any other.
  std::shared_ptr<ICost> UnlockCost;
  ResourceCost UpgradeCost;
  std::string ResourceGenerated = "points";
  // Each unit costs this many times the one before. Never 1.
  float CostMultiplier = 0;
  double BaseBonus = 0;
  double LevelUpBonus = 0;
  // Seconds a cycle.
  float Time = 0;
  // By ascending `RequiredAmount`.
  std::vector<GeneratorRankModel> Ranks;
  engine::OrderedMap<std::string, engine::Value> CustomData;
  std::string Tag;
  bool WaitForCollection = false;
  bool WaitForGeneration = false;

  void Fields(engine::Archive& archive);
  // How many thresholds so many units reach.
  int RankAt(int amountOwned) const;
};

using GeneratorList = std::vector<std::shared_ptr<GeneratorItemModel>>;

// The document "generators".
struct GeneratorsModel {
  int MaxAmountOfGenerators = 0;
  GeneratorList Generators;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
