#pragma once

#include "core/startup/LoadableSingleton.h"
#include "factory/generators/GeneratorsModel.h"
#include "factory/idle/IdleUserModel.h"

namespace moonmill {

// Buy amounts that depend on the generator. A positive amount is just that many units.
struct PurchaseAmounts {
  static constexpr int NEXT_RANK = -1;     // all that the next rank lacks
  static constexpr int MAX_RANK = -2;      // as many as are affordable, up to the next rank
  static constexpr int MAX_POSSIBLE = -3;  // as many as are affordable
};

// The rules of the generators: what they make and cost, their ranks, and the one place where they are bought.
class GeneratorManager : public LoadableSingleton<GeneratorManager> {
 public:
  static constexpr const char* RANK_TAG = "Rank";

  // The generator, the units bought, and their price, whether or not it was taken.
  static inline engine::Event<std::string, int, std::shared_ptr<ICost>> OnPurchasedGenerator;
  static inline engine::Event<std::string> OnGeneratorFirstPurchase;
  static inline engine::Event<std::string> OnAutomateGeneration;
  static inline engine::Event<std::string> OnDeautomateGeneration;
  static inline engine::Event<std::string> OnAutomateCollection;
  static inline engine::Event<std::string> OnDeautomateCollection;
  // Once a purchase however many ranks it crosses, and at the last rank for every purchase.
  static inline engine::Event<std::string> OnGeneratorRankUp;

  void StartLoading() override;

  virtual GeneratorList GetGenerators() const { return _generatorsConfig.Generators; }
  GeneratorList GetGeneratorsWithTag(const std::string& tag) const;
  // Null for a name that is not configured.
  std::shared_ptr<GeneratorItemModel> GetGeneratorByName(const std::string& generatorName) const;
  int GetMaxAmountOfGenerators() const { return _generatorsConfig.MaxAmountOfGenerators; }

  int GetGeneratorAmount(const std::string& generatorName) const;
  bool IsGeneratorAtMax(const std::string& generatorName) const;
  int GetCurrentRank(const GeneratorItemModel& generatorConfig) const;
  int GetCurrentRank(const std::string& generatorName) const;
  int GetMaxRank(const GeneratorItemModel& generatorConfig) const;
  int GetMaxRank(const std::string& generatorName) const;
  // 0 at the last rank.
  int GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const;
  int GetAmountOfGeneratorsInThisRank(const std::string& generatorName) const;

  // Seconds a cycle.
  virtual double GetProductionInterval(const GeneratorItemModel& generatorConfig,
                                       bool ignoreAllMultiplier = false) const;
  // The cycles that fit into so many seconds; less than a fifth of a second counts as none.
  static double WholeCycles(double seconds, double interval);
  // The value of one cycle.
  virtual double GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig, int amountOwned,
                                                   bool ignoreAllMultiplier = false) const;

  // Prices are those of configured generators only. Units beyond the maximum add nothing.
  virtual std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName,
                                                                int purchaseQuantity) const;
  // What unlocking charges: the configured cost times the cost tables. Null when none is configured.
  std::shared_ptr<ICost> GetGeneratorUnlockCost(const std::string& generatorName) const;
  // By the configured prices alone, and never below 1. A cap of 0 is no cap.
  int GetMaxGeneratorsPurchasable(const std::string& generatorName, int maxCap) const;
  // The units that a buy amount (see `PurchaseAmounts`) stands for.
  int ResolvePurchaseAmount(const std::string& generatorName, int purchaseAmount) const;

  // Unlocks, with one unit whatever the quantity, or upgrades.
  bool PurchaseGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost = false);
  bool UnlockGenerator(const std::string& generatorName, bool ignoreCost = false);
  // Only a paid upgrade stops at the maximum.
  bool UpgradeGenerator(const std::string& generatorName, int purchaseQuantity, bool ignoreCost = false);

  virtual void ApplyUsersRankModifiers();
  // Applies the modifiers of the thresholds that so many more units will cross.
  void CheckIfGeneratorRankedUp(const std::string& generatorName, const GeneratorUserModel& generatorModel,
                                int purchasedAmount);
  void ApplyGeneratorModifier(const std::string& generatorName,
                              const std::shared_ptr<GameplayModifierModel>& gameplayModifier);
  virtual void ApplyModifierToSpecificGenerator(GameplayModifierModel& gameplayModifier,
                                                const std::string& generatorName);

  // The saved seconds into the running cycle. The changing forms give the new value.
  double GetGeneratorProductionTime(const std::string& generatorName) const;
  double ModifyGeneratorProductionTime(const std::string& generatorName, double delta);
  double SetGeneratorProductionTime(const std::string& generatorName, double value);

  void Generate(const std::string& generatorName);
  void Collect(const std::string& generatorName);
  void AutomateGeneration(const std::string& generatorName);
  void AutomateCollection(const std::string& generatorName);
  void DeautomateGeneration(const std::string& generatorName);
  void DeautomateCollection(const std::string& generatorName);

 protected:
  static double WithBonusMultipliers(double value, const std::string& generatorName,
                                     bool ignoreAllMultiplier);

 private:
  GeneratorList::const_iterator Position(const std::string& generatorName) const;
  // Null for a name that is not configured.
  const GeneratorItemModel* Find(const std::string& generatorName) const;
  // Throws for a name that is not configured.
  const GeneratorItemModel& ConfigOf(const std::string& generatorName) const;
  static std::shared_ptr<GeneratorUserModel> StateOf(const std::string& generatorName);

  GeneratorsModel _generatorsConfig;
};

}  // namespace moonmill
