#pragma once

#include "factory/generators/GeneratorManager.h"

namespace moonmill {

class BottleManager;
class GlimmetGenerator;

// An entry of "generator_unlock_costs".
struct GeneratorUnlockCost {
  std::string Name;
  double Price = 0;

  void Fields(engine::Archive& archive) {
    archive("Name", Name);
    archive("Price", Price);
  }
};

// The game's generators: its own formulas, and the machines on the floor of the current level.
class GlimmetGeneratorManager : public GeneratorManager {
 public:
  // The machines have been placed at start-up.
  static inline engine::Event<> OnGlimmetGeneratorFinished;

  // `Instance` as this class; empty when there is none, or it is of another.
  static engine::Ref<GlimmetGeneratorManager> Current() { return Instance.As<GlimmetGeneratorManager>(); }

  // The formulas (GlimmetGeneratorFormulas.cpp).
  using GeneratorManager::GetCurrentRank;
  int GetCurrentRank(const GeneratorItemModel& generatorConfig, int amountOwned) const {
    return generatorConfig.RankAt(amountOwned);
  }
  double GetProductionInterval(const GeneratorItemModel& generatorConfig,
                               bool ignoreAllMultiplier = false) const override;
  // A running speed-up skill replaces the interval, unless `ignoreSkills`.
  double GetProductionInterval(const GeneratorItemModel& generatorConfig, int amountOwned,
                               bool ignoreAllMultiplier, bool ignoreSkills) const;
  double GetGeneratorProductionPerInterval(const GeneratorItemModel& generatorConfig, int amountOwned,
                                           bool ignoreAllMultiplier = false) const override;
  std::shared_ptr<ResourceCost> GetGeneratorUpgradeCost(const std::string& generatorName,
                                                        int purchaseQuantity) const override;
  // Sets the configured unlock cost to the "generator_unlock_costs" price and gives that very object.
  // Hides the base's, which is what a purchase charges.
  std::shared_ptr<ICost> GetGeneratorUnlockCost(const std::string& generatorName);

  // The floor (GlimmetGeneratorPlacement.cpp stands the machines on it).
  void LoadNeededThings();
  // Those of the current level, in configuration order.
  GeneratorList GetGenerators() const override;
  std::string GetFirstGeneratorName() const;
  std::string GetFirstPockleName() const;
  // Counts back from the last one owned; empty when there is none.
  std::string GetGeneratorUnlockedInPosition(int index) const;
  // Those that the current level lets work the generator.
  std::vector<std::string> PockleIdsOf(const std::string& generatorName) const;

  std::string GetDropForGenerator(const GeneratorItemModel& generatorItemModel, int rank);
  std::string GetDropForGenerator(const GeneratorItemModel& generatorItemModel);
  std::string GetDropForGenerator(const std::string& generatorName);
  void InitializeGeneratorRanks();

  bool GetGeneratorRageAmount(const std::string& generatorName, int& rageAmount) const;
  bool GetGeneratorRageTime(const std::string& generatorName, int& rageTime) const;
  bool GetGeneratorBottleCapacityValue(const std::string& generatorName, int& capacityValue) const;
  // Hands the generator's frenzy values to the meter, if it has both.
  void OfferRageValues(const std::string& generatorName, bool forceUpdate) const;
  bool GetGeneratorCurrentIndex(const std::string& generatorName, int& index) const;
  bool GetGeneratorCurrentBottleId(const std::string& generatorName, std::string& bottleId) const;
  // Takes a generator or a Pockle; true for one that is not placed.
  bool IsLeftOriented(const std::string& element) const;
  bool IsGeneratorAutomated(const std::string& generatorId) const;

  engine::Ref<GlimmetGenerator> GetInstantiatedGlimmetGenerator(const std::string& generatorName) const;
  bool HasGeneratorDropInQueue(const std::string& generatorName) const;
  bool PushDropIntoBottle(const std::string& generatorName);
  bool GenerateGlimmet(const std::string& generatorName);
  void SetBottleHeight(bool animate);
  void GeneratorUnlocked(const std::string& generatorName);

 protected:
  // Reads the level number and the two price settings; the first step of `LoadNeededThings`.
  void LoadFormulaInputs();

 private:
  bool GetCustomInteger(const std::string& generatorName, const std::string& key, const std::string& what,
                        int& value) const;

  void InstantiateGenerators();
  void EnableNextGenerator();
  void InstantiateGenerator(const std::string& generatorName, int index, bool isInitialize);
  void InstantiateTeaserGenerator(int index);
  engine::Ref<engine::SceneObject> StandAt(const std::string& assetName, engine::Vec3 position);
  static engine::Ref<BottleManager> BottleOfPlace(int index);

  engine::OrderedMap<std::string, engine::Ref<GlimmetGenerator>> _machines;
  std::optional<engine::OrderedMap<std::string, std::vector<std::string>>> _generatorDropsPerRank;
  engine::OrderedMap<std::string, int> _cachedIndexForEachGenerator;
  engine::OrderedMap<std::string, std::string> _cachedBottleIdForEachGenerator;
  engine::OrderedMap<std::string, bool> _cachedElementOrientation;
  // The last place that is filled: that of the next machine to buy, or of the teaser.
  int _lastActiveGenerator = -1;

  int _currentLevelNumber = 0;
  float _upgradeCostMultiplier = 1;
  std::vector<GeneratorUnlockCost> _unlockCosts;
};

}  // namespace moonmill
