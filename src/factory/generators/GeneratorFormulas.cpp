/*
 * Computes what generators produce, how long a cycle takes and what units cost. Configured values
 * are combined with two kinds of factor from GeneratorModifiersModel, one for a single generator
 * and one shared by all. Prices grow geometrically with the amount owned: GetGeneratorUpgradeCost
 * sums that series, and GetMaxGeneratorsPurchasable solves it for the number of units.
 * ResolvePurchaseAmount turns the special purchase modes into such numbers.
 */
#include <cmath>

#include "core/modifiers/GeneratorModifiersModel.h"
#include "data/costs/CurrencyCost.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/ResourceManager.h"

namespace moonmill {

namespace {

double OwnMultiplier(const MultiplierTablesByGenerator& tables, const std::string& generatorName) {
  // A generator without a table keeps its value, as the factor is then 1.
  const MultiplierTable* table = tables.Find(generatorName);
  return table ? table->Result() : 1;
}

// A table for all generators counts only while its result is positive.
double CommonMultiplier(const MultiplierTable& table, bool ignore = false) {
  return !ignore && table.Result() > 0 ? table.Result() : 1;
}

struct CostMultipliers {
  double Own;
  double Common;
};

CostMultipliers CostMultipliersOf(const std::string& generatorName) {
  const GeneratorModifiersModel& tables = *GeneratorModifiersModel::Instance;
  return {OwnMultiplier(tables.SpecificGeneratorsCostMultipliersByGroup, generatorName),
          CommonMultiplier(tables.AllGeneratorCostMultiplierByGroup)};
}

}  // namespace

double GeneratorManager::WithBonusMultipliers(double value, const std::string& generatorName,
                                              bool ignoreAllMultiplier) {
  const GeneratorModifiersModel& tables = *GeneratorModifiersModel::Instance;
  // A value of 100 with an own factor of 3 and a shared one of 2 gives 600, or 300 when the shared
  // one is ignored.
  return value * OwnMultiplier(tables.SpecificGeneratorsBonusMultipliersByGroup, generatorName) *
         CommonMultiplier(tables.AllGeneratorBonusMultiplierByGroup, ignoreAllMultiplier);
}

double GeneratorManager::GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig,
                                                           int amountOwned, bool ignoreAllMultiplier) const {
  if (amountOwned <= 0) return 0;
  // The first unit gives BaseBonus and each further one LevelUpBonus: with 5 and 2, four units
  // give 11 before the factors.
  return WithBonusMultipliers(generatorConfig.BaseBonus + generatorConfig.LevelUpBonus * (amountOwned - 1),
                              generatorConfig.Name, ignoreAllMultiplier);
}

double GeneratorManager::GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                               bool ignoreAllMultiplier) const {
  const GeneratorModifiersModel& tables = *GeneratorModifiersModel::Instance;
  // Time factors divide, so larger ones shorten the cycle: 10 seconds with factors 2 and 5 become
  // 1.
  return generatorConfig.Time /
         OwnMultiplier(tables.SpecificGeneratorsTimeMultipliersByGroup, generatorConfig.Name) /
         CommonMultiplier(tables.AllGeneratorTimeMultiplierByGroup, ignoreAllMultiplier);
}

double GeneratorManager::WholeCycles(double seconds, double interval) {
  constexpr float TickThreshold = 0.2f;
  // The interval is tested before the division, so zero gives no cycles. 7 seconds at an interval
  // of 2 give 3 cycles, and the second left over is not reported to the caller.
  return seconds >= TickThreshold && interval > 0 ? std::floor(seconds / interval) : 0;
}

std::shared_ptr<ResourceCost> GeneratorManager::GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                        int purchaseQuantity) const {
  const GeneratorItemModel& config = ConfigOf(generatorName);
  const int owned = GetGeneratorAmount(generatorName);
  // Units beyond the maximum are not charged: with 95 owned of at most 100, a request for 10 is
  // priced as 5.
  const int charged = std::min(purchaseQuantity, GetMaxAmountOfGenerators() - owned);
  // The geometric series of the units' prices.
  const double growth = config.CostMultiplier;
  // With a growth of 2, a base price of 10 and 3 owned, two units cost 8 * (4 - 1) / 1 * 10 = 240,
  // which is 80 + 160. The formula needs a growth other than 1.
  const double amount = std::pow(growth, owned) * (std::pow(growth, charged) - 1) /
                        (config.CostMultiplier - 1.0f) * config.UpgradeCost.Amount;
  const auto [own, common] = CostMultipliersOf(generatorName);
  return std::make_shared<ResourceCost>(config.UpgradeCost.ResourceKey, amount * own * common);
}

std::shared_ptr<ICost> GeneratorManager::GetGeneratorUnlockCost(const std::string& generatorName) const {
  const std::shared_ptr<ICost>& configured = ConfigOf(generatorName).UnlockCost;
  const auto [own, common] = CostMultipliersOf(generatorName);
  if (const auto* resource = dynamic_cast<const ResourceCost*>(configured.get())) {
    // A new object carries the adjusted amount, so the configured cost stays as it was for the
    // next call.
    return std::make_shared<ResourceCost>(resource->ResourceKey, resource->Amount * own * common);
  }
  if (const auto* currency = dynamic_cast<const CurrencyCost*>(configured.get())) {
    // Currencies are whole, and so are the factors that apply to them.
    auto cost = std::make_shared<CurrencyCost>(*currency);
    // Each factor loses its fraction before multiplying: 10 with factors 1.5 and 2 gives 20, not
    // 30.
    cost->Amount = engine::ToInt32(currency->Amount * std::trunc(own) * std::trunc(common));
    return cost;
  }
  // Other kinds of cost ignore the factors, and the caller shares the configured object itself.
  return configured;
}

int GeneratorManager::GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const {
  const GeneratorItemModel& config = ConfigOf(generatorName);
  const double balance = ResourceManager::Instance->GetResourceAmount(config.UpgradeCost.ResourceKey);
  const double growth = config.CostMultiplier;
  const double nextPrice = config.UpgradeCost.Amount * std::pow(growth, GetGeneratorAmount(generatorName));
  // The series solved for the number of units: a balance of 250, a next price of 80 and a growth
  // of 2 give log(4.125) / log(2), about 2.04, hence 2 units.
  const double units = std::log(balance * (config.CostMultiplier - 1.0f) / nextPrice + 1) / std::log(growth);
  // At least 1 even when the balance is too small, so the result does not prove that the purchase
  // can be paid.
  const int affordable = std::max(engine::ToInt32(std::floor(units)), 1);
  // A cap of 0 means no cap: of 8 affordable units a cap of 5 leaves 5, and 0 leaves 8.
  return maxCap == 0 ? affordable : std::min(affordable, maxCap);
}

int GeneratorManager::ResolvePurchaseAmount(const std::string& generatorName, int purchaseAmount) const {
  switch (purchaseAmount) {
    case PurchaseAmounts::NEXT_RANK:
      // Ignores the balance, unlike the two cases below, and starts an unowned generator with a
      // single unit.
      return GetGeneratorAmount(generatorName) > 0 ? GetAmountOfGeneratorsUntilNextRank(generatorName) : 1;
    case PurchaseAmounts::MAX_RANK:
      return GetMaxGeneratorsPurchasable(generatorName, GetAmountOfGeneratorsUntilNextRank(generatorName));
    case PurchaseAmounts::MAX_POSSIBLE:
      return GetMaxGeneratorsPurchasable(generatorName, 0);
    default:
      return purchaseAmount;
  }
}

}  // namespace moonmill
