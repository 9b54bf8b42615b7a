/*
 * Loads the roster of Pockles with an upgrade table for each, and answers questions about their
 * generators, levels, cards, ranks and costs. Config data is held in this manager, while levels,
 * card counts and the chosen Pockle are read from PlayerManager on each call, so answers follow
 * the player's data. Lookups by id depend on the roster that StartLoading fills. Rank and cost
 * rules live in the upgrade table: TableOf throws for an unknown id, while GetPockleModel returns
 * null.
 */
#include "workers/PocklesManager.h"

#include <algorithm>

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/widgets/ProgressBar.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerManager.h"
#include "engine/assets/Assets.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

void PocklesManager::StartLoading() {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  // The roster must come first, since the modifiers and skeletons below are made from _pockles. It
  // is not read at all when there is no level.
  if (!level || !LoadRoster()) {
    FinishedLoading(false);
    return;
  }
  for (const ProgressionGeneratorPockles& entry : level->Pockles) {
    // The first entry for a generator wins; a later one with the same id is ignored.
    if (!_generatorPockles.Contains(entry.GeneratorId)) _generatorPockles[entry.GeneratorId] = entry.Pockles;
  }

  GameplayModifierList modifiers;
  for (const PocklePtr& pockle : _pockles) {
    if (auto modifier = GetPockleModifier(pockle)) modifiers.push_back(std::move(modifier));
    // The skeletons load on their own; FinishedLoading does not wait for them.
    LoadSkeleton(pockle->Id);
  }
  GameplayModifiersManager::Instance->ApplyGameplayModifiers(modifiers);

  using Bonuses = std::vector<PocklesGeneratorModel>;
  // This config is optional: without it there are no extra bonuses, and loading still succeeds.
  for (const auto& entry : ConfigHelper::LoadConfig<Bonuses>("pockles_generators").value_or(Bonuses())) {
    // A repeated generator is refused by emplace, so its bonus is taken from the first entry
    // alone.
    if (_generatorBonus.emplace(entry.GeneratorId, entry).second) ApplyGeneratorBonus(entry.GeneratorId);
  }
  // A level advance takes the automation from every generator, with an extra bonus or without.
  for (const auto& [generatorId, pockleIds] : _generatorPockles) ApplyGeneratorBonus(generatorId);
  FinishedLoading(true);
}

bool PocklesManager::LoadRoster() {
  const auto tables = ConfigHelper::LoadConfig<std::vector<PocklesUpgradeModel>>("pockles_upgrades");
  const auto pockles = ConfigHelper::LoadConfig<std::vector<PocklesModel>>("pockles");
  if (!tables || !pockles) return false;
  for (PocklesModel pockle : *pockles) {
    const auto table = std::ranges::find(*tables, pockle.Rarity, &PocklesUpgradeModel::Rarity);
    // One Pockle without a table fails the whole load, which lets TableOf and the rank methods use
    // UpgradeModel without a test.
    if (table == tables->end()) {
      LogHelper::LogError(engine::Format("No upgrade table for the rarity of '{0}'", pockle.Id));
      return false;
    }
    pockle.UpgradeModel = std::make_shared<PocklesUpgradeModel>(*table);
    const auto model = std::make_shared<PocklesModel>(pockle);
    // The list and the map share one model. A repeated id is left out of both, so its modifier is
    // not gathered twice.
    if (_pocklesByName.emplace(pockle.Id, model).second) _pockles.push_back(model);
  }
  return true;
}

void PocklesManager::LoadSkeleton(const std::string& pockleId) {
  engine::LoadAsset<engine::SkeletonData>(pockleId).Then(
      this, [this, pockleId](const engine::Loaded<engine::SkeletonData>& loaded) {
        if (loaded) _cachedPocklesAnimations[pockleId] = loaded.Asset;
      });
}

PocklePtr PocklesManager::GetPockleModel(const std::string& pockleId) const {
  const auto found = _pocklesByName.find(pockleId);
  return found == _pocklesByName.end() ? nullptr : found->second;
}

// The reference stays good after the local pointer is gone, because _pocklesByName still owns the
// model and, through it, the table.
const PocklesUpgradeModel& PocklesManager::TableOf(const std::string& pockleId) const {
  const PocklePtr pockle = GetPockleModel(pockleId);
  if (!pockle) throw std::out_of_range(engine::Format("'{0}' is no Pockle", pockleId));
  return *pockle->UpgradeModel;
}

std::optional<int32_t> PocklesManager::TryGetPockleCardsLimit(const std::string& pockleId) const {
  const PocklePtr pockle = GetPockleModel(pockleId);
  if (pockleId.empty()) {
    LogHelper::LogWarning("Unable to get pockle cards limit. Null or empty pockle id parameter");
  } else if (!pockle) {
    LogHelper::LogWarning("Unable to get pockle cards limit. Unable to find the pockle model for '" +
                          pockleId + "'");
  } else if (!pockle->UpgradeModel) {
    LogHelper::LogWarning("Unable to get pockle cards limit. Null upgrade model for '" + pockleId + "'");
  } else {
    return pockle->UpgradeModel->CardsLimit;
  }
  return std::nullopt;
}

// Empty until the asset has arrived, or if loading it failed.
engine::SkeletonData PocklesManager::GetPockleSkeleton(const std::string& pockleId) const {
  const auto found = _cachedPocklesAnimations.find(pockleId);
  return found == _cachedPocklesAnimations.end() ? engine::SkeletonData() : found->second;
}

std::optional<PockleList> PocklesManager::GetPocklesForGenerator(const std::string& generatorId) const {
  // No value means an unknown generator; an empty list means a known one with no Pockle in the
  // roster.
  if (!_generatorPockles.Contains(generatorId)) return std::nullopt;
  PockleList pockles;
  for (const std::string& pockleId : _generatorPockles.GetOr(generatorId)) {
    if (PocklePtr pockle = GetPockleModel(pockleId)) pockles.push_back(std::move(pockle));
  }
  return pockles;
}

PockleList PocklesManager::GetPocklesObtainedForGenerator(const std::string& generatorId) const {
  PockleList pockles = GetPocklesForGenerator(generatorId).value_or(PockleList());
  // Obtained goes by cards, unlocked by level: a Pockle with cards at level 0 counts here but not
  // in CountPocklesUnlockedForGenerator.
  std::erase_if(pockles, [this](const PocklePtr& pockle) { return GetAmountCards(pockle->Id) <= 0; });
  return pockles;
}

std::vector<std::string> PocklesManager::GetPockleIdsObtainedForGenerator(
    const std::string& generatorId) const {
  std::vector<std::string> ids;
  for (const PocklePtr& pockle : GetPocklesObtainedForGenerator(generatorId)) ids.push_back(pockle->Id);
  return ids;
}

int PocklesManager::CountPocklesUnlockedForGenerator(const std::string& generatorId) const {
  return static_cast<int>(
      std::ranges::count_if(_generatorPockles.GetOr(generatorId),
                            [this](const std::string& id) { return GetPockleLevel(id) > 0; }));
}

std::string PocklesManager::GetPockleForGeneratorAtIndex(const std::string& generatorId, int index) const {
  const std::vector<std::string> ids = _generatorPockles.GetOr(generatorId);
  return index >= 0 && index < std::ssize(ids) ? ids[index] : "";
}

std::string PocklesManager::GetGeneratorIdForPockle(const std::string& pockleId) const {
  // If several generators list the same Pockle, the first in the map's order is returned.
  for (const auto& [generatorId, pockleIds] : _generatorPockles) {
    if (Holds(pockleIds, pockleId)) return generatorId;
  }
  return "";
}

std::optional<std::string> PocklesManager::SelectionKey(const std::string& generatorId) {
  int index = 0;
  if (!GlimmetGeneratorManager::Current()->GetGeneratorCurrentIndex(generatorId, index)) return std::nullopt;
  // The choice is stored under the generator's current index, not its id, so the key is made
  // afresh each time.
  return engine::Format(MANAGER_IN_GENERATOR, index);
}

std::string PocklesManager::GetPockleInGenerator(const std::string& generatorId) const {
  if (const auto key = SelectionKey(generatorId)) return PlayerManager::Instance->GetFromPlayerData(*key);
  LogHelper::LogWarning("Unable to get pockle selected. Fail trying to get generator index");
  return "";
}

PocklePtr PocklesManager::GetPockleModelInGenerator(const std::string& generatorId) const {
  return GetPockleModel(GetPockleInGenerator(generatorId));
}

int32_t PocklesManager::GetPockleLevel(const std::string& pockleId) const {
  // Far beyond play, and far from overflowing, whatever a damaged save holds.
  constexpr int32_t HighestLevel = 1'000'000;
  // A stored -3 reads as level 0, which is a locked Pockle.
  return std::clamp(PlayerManager::Instance->GetCounter(LevelKey(pockleId)), 0, HighestLevel);
}

int32_t PocklesManager::GetAmountCards(const std::string& pockleId) const {
  return PlayerManager::Instance->GetItemBalance(pockleId);
}

int PocklesManager::GetPockleRankIndex(const PocklePtr& pockle) const {
  // Here -1 stands for no Pockle, and GetAccumulatedLevelFromPreviousRanks takes a negative index
  // as a start of 0.
  return pockle ? pockle->UpgradeModel->RankIndexAt(GetPockleLevel(pockle->Id)) : -1;
}

bool PocklesManager::IsPockleAtMaxLevel(const PocklePtr& pockle) const {
  return pockle && GetPockleLevel(pockle->Id) >= pockle->UpgradeModel->MaxLevel;
}

const std::vector<PockleTierProgressionModel>& PocklesManager::GetPockleTierProgression(
    const std::string& pockleId) const {
  return TableOf(pockleId).TierProgression;
}

std::optional<PockleTierProgressionModel> PocklesManager::GetPockleNextTierProgression(
    const std::string& pockleId) const {
  return TableOf(pockleId).NextRankAt(GetPockleLevel(pockleId));
}

int32_t PocklesManager::GetAmountCardsNeededForNextRank(const std::string& pockleId) const {
  const auto next = GetPockleNextTierProgression(pockleId);
  // A result of -1 means that there is no higher rank. HasEnoughCardsToTierUp then holds even with
  // 0 cards, since 0 >= -1.
  return next ? next->AmountCards : -1;
}

int32_t PocklesManager::GetAccumulatedLevelFromPreviousRanks(const std::string& pockleId) const {
  const int rank = GetPockleRankIndex(pockleId);
  return rank < 0 ? 0 : GetPockleTierProgression(pockleId)[rank].Level;
}

bool PocklesManager::IsNextLevelTierUp(const std::string& pockleId) const {
  return TableOf(pockleId).IsTierUpAt(GetPockleLevel(pockleId));
}

bool PocklesManager::HasEnoughCardsToTierUp(const std::string& pockleId) const {
  return GetAmountCards(pockleId) >= GetAmountCardsNeededForNextRank(pockleId);
}

// The Pockle must not be null here, unlike in GetPockleRankIndex and IsPockleAtMaxLevel, which
// test it.
double PocklesManager::GetPockleBonus(const PocklePtr& pockle) const {
  return GetPockleBonusForLevel(pockle, GetPockleLevel(pockle->Id));
}

double PocklesManager::GetPockleBonusForLevel(const PocklePtr& pockle, int32_t level) const {
  return pockle->UpgradeModel->BonusAt(level);
}

std::shared_ptr<CurrencyCost> PocklesManager::GetPockleUpgradeCost(const std::string& pockleId) const {
  return std::make_shared<CurrencyCost>(CurrencyKeys::Upgrade,
                                        TableOf(pockleId).CostAt(GetPockleLevel(pockleId)));
}

bool PocklesManager::CanUpgradePockle(const std::string& pockleId) const {
  // Cards are asked for only when the next level opens a new rank, and they come on top of the
  // cost below.
  if (IsNextLevelTierUp(pockleId) && !HasEnoughCardsToTierUp(pockleId)) return false;
  // Level 0 refuses: a locked Pockle cannot be upgraded, whatever the balance.
  return GetPockleUpgradeCost(pockleId)->HasEnough() && GetPockleLevel(pockleId) > 0;
}

std::string PocklesManager::GetPockleRankSkinName(const std::string& pockleId) const {
  return TableOf(pockleId).SkinAt(GetPockleLevel(pockleId));
}

void PocklesManager::SetPockleRank(engine::Ref<engine::Skeleton> skeleton,
                                   const std::string& pockleId) const {
  if (skeleton) skeleton->SetSkin(GetPockleRankSkinName(pockleId));
}

void PocklesManager::UpdatePockleTierProgressBar(engine::Ref<ProgressBar> bar,
                                                 const PocklePtr& pockle) const {
  const int32_t start = GetAccumulatedLevelFromPreviousRanks(pockle->Id);
  const auto next = GetPockleNextTierProgression(pockle);
  // The bar runs from the rank's first level to the last one before the next rank. With ranks at
  // 10 and 20, the total is 20 - 1 - 10 = 9, so level 14 shows 4 of 9 and level 19 is full. The
  // last rank runs to MaxLevel instead.
  const int32_t total = (next ? next->Level - 1 : pockle->UpgradeModel->MaxLevel) - start;
  if (total > 0) {
    bar->UpdateValues(GetPockleLevel(pockle->Id) - start, total, false, true);
  } else {
    // A rank of a single level, say 10 with the next at 11, has a total of 0 and is shown as full.
    bar->UpdateValues(1, 1, false, true);
  }
}

}  // namespace moonmill
