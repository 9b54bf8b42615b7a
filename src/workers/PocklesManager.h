#pragma once

#include <map>

#include "core/startup/LoadableSingleton.h"
#include "data/costs/CurrencyCost.h"
#include "data/player/PlayerItemModel.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Strings.h"
#include "workers/PocklesModel.h"

namespace moonmill {

class ProgressBar;

// The roster of Pockles and its rules. All progress is in the player store and is read afresh: a Pockle is
// unlocked when its level is above 0, and obtained while the player holds a card of it.
class PocklesManager : public LoadableSingleton<PocklesManager> {
 public:
  // By floor position, so that a choice survives a level advance.
  static constexpr const char* MANAGER_IN_GENERATOR = "GeneratorIndex_{0}_ManagerSet";

  // These give the Pockle's id.
  static inline engine::Event<std::string> OnPockleUnlocked;
  // Any card, the first included.
  static inline engine::Event<std::string> OnPockleEarned;
  static inline engine::Event<std::string> OnPockleLevelUp;
  static inline engine::Event<std::string> OnPockleRankUp;
  static inline engine::Event<std::string> OnPockleBonusChanged;
  // The generator, and the Pockle chosen to work it.
  static inline engine::Event<std::string, std::string> OnPockleChanged;

  void StartLoading() override;

  // Null for an id that is not configured.
  PocklePtr GetPockleModel(const std::string& pockleId) const;
  const PockleList& GetAllPockles() const { return _pockles; }
  // Nothing, with a warning, for a Pockle that is not configured.
  std::optional<int32_t> TryGetPockleCardsLimit(const std::string& pockleId) const;
  // Empty until it has loaded.
  engine::SkeletonData GetPockleSkeleton(const std::string& pockleId) const;

  // Nothing when the current level has no entry for the generator.
  std::optional<PockleList> GetPocklesForGenerator(const std::string& generatorId) const;
  PockleList GetPocklesObtainedForGenerator(const std::string& generatorId) const;
  std::vector<std::string> GetPockleIdsObtainedForGenerator(const std::string& generatorId) const;
  int CountPocklesUnlockedForGenerator(const std::string& generatorId) const;
  // These four are empty when there is none.
  std::string GetPockleForGeneratorAtIndex(const std::string& generatorId, int index) const;
  std::string GetGeneratorIdForPockle(const std::string& pockleId) const;
  std::string GetPockleInGenerator(const std::string& generatorId) const;
  PocklePtr GetPockleModelInGenerator(const std::string& generatorId) const;

  int32_t GetPockleLevel(const std::string& pockleId) const;
  int32_t GetAmountCards(const std::string& pockleId) const;
  // -1 below the first rank, and for a Pockle that is not configured.
  int GetPockleRankIndex(const PocklePtr& pockle) const;
  int GetPockleRankIndex(const std::string& pockleId) const {
    return GetPockleRankIndex(GetPockleModel(pockleId));
  }
  bool IsPockleAtMaxLevel(const PocklePtr& pockle) const;
  bool IsPockleAtMaxLevel(const std::string& pockleId) const {
    return IsPockleAtMaxLevel(GetPockleModel(pockleId));
  }

  // The queries from here on throw for a Pockle that is not configured.
  const std::vector<PockleTierProgressionModel>& GetPockleTierProgression(const std::string& pockleId) const;
  std::optional<PockleTierProgressionModel> GetPockleNextTierProgression(const std::string& pockleId) const;
  std::optional<PockleTierProgressionModel> GetPockleNextTierProgression(const PocklePtr& pockle) const {
    return GetPockleNextTierProgression(pockle->Id);
  }
  // -1 at the last rank.
  int32_t GetAmountCardsNeededForNextRank(const std::string& pockleId) const;
  // The level at which the present rank was reached.
  int32_t GetAccumulatedLevelFromPreviousRanks(const std::string& pockleId) const;
  bool IsNextLevelTierUp(const std::string& pockleId) const;
  bool HasEnoughCardsToTierUp(const std::string& pockleId) const;
  double GetPockleBonus(const PocklePtr& pockle) const;
  double GetPockleBonusForLevel(const PocklePtr& pockle, int32_t level) const;
  std::shared_ptr<CurrencyCost> GetPockleUpgradeCost(const std::string& pockleId) const;
  std::shared_ptr<CurrencyCost> GetPockleUpgradeCost(const PocklePtr& pockle) const {
    return GetPockleUpgradeCost(pockle->Id);
  }
  // Asks for the price and the cards, but not about `MaxLevel`.
  bool CanUpgradePockle(const std::string& pockleId) const;
  bool CanUpgradePockle(const PocklePtr& pockle) const { return CanUpgradePockle(pockle->Id); }
  bool CanBuyNextLevel(const std::string& pockleId) const {
    return !IsPockleAtMaxLevel(pockleId) && CanUpgradePockle(pockleId);
  }
  std::string GetPockleRankSkinName(const std::string& pockleId) const;
  // Dresses the skeleton, if there is one, in the skin of the Pockle's rank.
  void SetPockleRank(engine::Ref<engine::Skeleton> skeleton, const std::string& pockleId) const;
  // Full on the level before a promotion, and at the highest level.
  void UpdatePockleTierProgressBar(engine::Ref<ProgressBar> bar, const PocklePtr& pockle) const;

  // Neither charges nor tests a limit.
  void LevelUpPockle(const std::string& pockleId, bool sendEvent, const std::string& origin = "");
  void ChangePockleSelected(const std::string& generatorId, const std::string& pockleId);
  void UpdatePockleBonus(const PocklePtr& pockle);
  // Automates a generator that has an unlocked Pockle, and gives one with two its extra bonus, once.
  void ApplyGeneratorBonus(const std::string& generatorId);

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool LoadRoster();
  void LoadSkeleton(const std::string& pockleId);
  const PocklesUpgradeModel& TableOf(const std::string& pockleId) const;
  static std::string LevelKey(const std::string& pockleId) {
    return engine::Format("POCKLE_LEVEL_{0}", pockleId);
  }
  // Nothing for a generator that is not on the floor.
  static std::optional<std::string> SelectionKey(const std::string& generatorId);
  // Null until the Pockle is unlocked and its generator owned.
  std::shared_ptr<GameplayModifierModel> GetPockleModifier(const PocklePtr& pockle) const;

  void ItemsAdded(const PlayerItemList& items);
  void Unlock(const PocklePtr& pockle);
  bool DeservesNewBadge(const PocklePtr& pockle, const std::string& generatorId) const;
  void PockleUnlockedBehaviour(const std::string& pockleId);
  void GeneratorUnlocked(const std::string& generatorId);

  PockleList _pockles;
  std::map<std::string, PocklePtr> _pocklesByName;
  engine::OrderedMap<std::string, std::vector<std::string>> _generatorPockles;
  // An entry leaves when its bonus is applied.
  std::map<std::string, PocklesGeneratorModel> _generatorBonus;
  std::map<std::string, engine::SkeletonData> _cachedPocklesAnimations;
};

}  // namespace moonmill
