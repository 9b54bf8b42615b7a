/*
 * Supplies the game's own production, interval and price formulas on top of those of
 * `GeneratorManager`. `LoadFormulaInputs` gathers the level, the upgrade price factor and the
 * unlock price list into fields, and has to run before the formulas that read them. Production
 * comes from a table by level and rank, while intervals and upgrade prices start from the base
 * class and are then replaced or scaled.
 */
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/generators/RankMultipliers.h"
#include "progression/ProgressionManager.h"
#include "workers/skills/ManagersSkillsManager.h"
#include "workers/skills/SpeedupSkill.h"

namespace moonmill {

namespace {

// A missing text quietly gives 1, which leaves prices as they are. A text that is no number also
// gives 1, but with a warning.
float ReadUpgradeCostMultiplier() {
  const std::string text = TitleManager::Instance->GetFromTitleData("upgrade_cost_multiplier");
  if (text.empty()) return 1;
  const auto multiplier = engine::ParseFloat(text);
  if (!multiplier) LogHelper::LogWarning("\"upgrade_cost_multiplier\" is no number, so 1 is used: " + text);
  return multiplier.value_or(1);
}

}  // namespace

void GlimmetGeneratorManager::LoadFormulaInputs() {
  _currentLevelNumber = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  _upgradeCostMultiplier = ReadUpgradeCostMultiplier();
  using UnlockCosts = std::vector<GeneratorUnlockCost>;
  // If the list cannot be loaded it stays empty, and the configured unlock prices apply.
  _unlockCosts = ConfigHelper::LoadConfig<UnlockCosts>("generator_unlock_costs").value_or(UnlockCosts());
}

double GlimmetGeneratorManager::GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig,
                                                                  int amountOwned,
                                                                  bool ignoreAllMultiplier) const {
  const int rank = GetCurrentRank(generatorConfig, amountOwned);
  // The rank is a column of the table, so one beyond its width yields 0 instead of reading outside
  // it. The level is clamped instead, so levels past the last row use that row.
  if (amountOwned <= 0 || rank >= RankMultiplierRanks) return 0;
  const int level = std::clamp(_currentLevelNumber, 0, RankMultiplierLevels - 1);
  // With a table value of 2, a base bonus of 1.5 and 10 units, a cycle is worth 2 * 15 = 30 before
  // the bonus multipliers.
  return WithBonusMultipliers(RankMultipliers[level][rank] * (generatorConfig.BaseBonus * amountOwned),
                              generatorConfig.Name, ignoreAllMultiplier);
}

double GlimmetGeneratorManager::GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                                      bool ignoreAllMultiplier) const {
  return GetProductionInterval(generatorConfig, 0, ignoreAllMultiplier, false);
}

double GlimmetGeneratorManager::GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                                      int /*amountOwned*/, bool ignoreAllMultiplier,
                                                      bool ignoreSkills) const {
  if (const auto skills = ManagersSkillsManager::Instance; skills && !ignoreSkills) {
    const auto skill = skills->GetActiveSkillInGenerator(generatorConfig.Name);
    // An active speedup skill sets the interval outright, so the base interval and its multipliers
    // play no part, whatever `ignoreAllMultiplier` says. With no skill, or one of another type,
    // the cast gives null and the base formula is used.
    if (const auto speedup = std::dynamic_pointer_cast<SpeedupSkill>(skill)) return speedup->GetDropSpeed();
  }
  return GeneratorManager::GetProductionInterval(generatorConfig, ignoreAllMultiplier);
}

std::shared_ptr<ResourceCost> GlimmetGeneratorManager::GetGeneratorUpgradeCost(
    const std::string& generatorName, int purchaseQuantity) const {
  auto cost = GeneratorManager::GetGeneratorUpgradeCost(generatorName, purchaseQuantity);
  // `UpgradeGenerator` gets its price through this override, so the amount checked, deducted and
  // reported is the scaled one. A price of 200 with a factor of 1.5 becomes 300.
  cost->Amount *= _upgradeCostMultiplier;
  return cost;
}

std::shared_ptr<ICost> GlimmetGeneratorManager::GetGeneratorUnlockCost(const std::string& generatorName) {
  const auto config = GetGeneratorByName(generatorName);
  if (!config) return nullptr;
  const auto entry = std::ranges::find(_unlockCosts, generatorName, &GeneratorUnlockCost::Name);
  auto* resourceCost = dynamic_cast<ResourceCost*>(config->UnlockCost.get());
  // The listed price is written into the configured cost object, which is also the one returned,
  // so whoever holds that object sees the new amount. A generator without a listed price, or with
  // a cost of another type, keeps its configured cost.
  if (resourceCost && entry != _unlockCosts.end()) resourceCost->Amount = entry->Price;
  return config->UnlockCost;
}

}  // namespace moonmill
