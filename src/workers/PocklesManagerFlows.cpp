/*
 * Turns cards that reach the player into unlocked Pockles, chosen workers and generator bonuses. A
 * first card takes a Pockle to level 1, and `OnPockleUnlocked` then puts it to work if its
 * generator has nobody. Each further card refreshes its modifier. Levels and choices are written
 * to the player store before their events are raised, so listeners can read them back. A Pockle's
 * modifier is not edited in place: it is removed by tag and rebuilt from the present level and the
 * ownership of the generator.
 */
#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "data/items/BaseItemModel.h"
#include "data/player/GlimmetPlayerManager.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void PocklesManager::OnEnable() {
  LoadableSingleton::OnEnable();
  PlayerManager::OnItemsAdded.Add(this, &PocklesManager::ItemsAdded);
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &PocklesManager::GeneratorUnlocked);
  // Ahead of all who subscribe while loading, so that they find the new Pockle already at work.
  OnPockleUnlocked.Add(this, &PocklesManager::PockleUnlockedBehaviour);
}

void PocklesManager::OnDisable() {
  PlayerManager::OnItemsAdded.RemoveAll(this);
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
  OnPockleUnlocked.RemoveAll(this);
}

// Items of other classes, and Pockles that are not configured, are passed over. If one batch names
// a new Pockle twice, only the first entry unlocks it, as the second finds level 1, but both raise
// `OnPockleEarned`.
void PocklesManager::ItemsAdded(const PlayerItemList& items) {
  for (const PlayerItemModel& item : items) {
    const PocklePtr pockle = item.Class == ItemClasses::Pockle ? GetPockleModel(item.Name) : nullptr;
    if (!pockle) continue;
    if (GetPockleLevel(pockle->Id) == 0) Unlock(pockle);
    UpdatePockleBonus(pockle);
    OnPockleEarned.Raise(pockle->Id);
  }
}

// The order matters. The level is stored before the bonus step, which counts the unlocked Pockles.
// The badge is settled before the event, because `PockleUnlockedBehaviour` may choose this Pockle
// and so mark it as seen.
void PocklesManager::Unlock(const PocklePtr& pockle) {
  LevelUpPockle(pockle->Id, false);
  const std::string generatorId = GetGeneratorIdForPockle(pockle->Id);
  ApplyGeneratorBonus(generatorId);
  if (DeservesNewBadge(pockle, generatorId)) {
    GlimmetPlayerManager::Instance->SetItemAsNeverSeen(pockle->Id);
  } else {
    GlimmetPlayerManager::Instance->SetItemAsSeen(pockle->Id);
  }
  OnPockleUnlocked.Raise(pockle->Id);
  AnalyticsManager::Instance->TrackCustomEvent("POCKLE_POCKLE_UNLOCKED", {{"pockle_id", pockle->Id}});
}

// The badge is for a Pockle that the player might want to switch to.
bool PocklesManager::DeservesNewBadge(const PocklePtr& pockle, const std::string& generatorId) const {
  PockleList others = GetPocklesObtainedForGenerator(generatorId);
  // The player already holds the new card, so the Pockle is in its own list and has to come out
  // before the comparison.
  std::erase(others, pockle);
  if (others.empty()) return false;
  // Until the generator is owned, one other Pockle of equal or lower rarity is enough: a new 2
  // beside a 1 and a 3 gets the badge. Afterwards only the chosen worker counts and must be of
  // lower rarity, so a 2 against a 2 gets none.
  if (GeneratorManager::Instance->GetGeneratorAmount(generatorId) <= 0) {
    return std::ranges::any_of(others,
                               [&](const PocklePtr& other) { return other->Rarity <= pockle->Rarity; });
  }
  const PocklePtr worker = GetPockleModelInGenerator(generatorId);
  return worker && worker->Rarity < pockle->Rarity;
}

void PocklesManager::PockleUnlockedBehaviour(const std::string& pockleId) {
  const std::string generatorId = GetGeneratorIdForPockle(pockleId);
  // Only an empty post is filled, so an unlock does not undo an earlier choice.
  if (!generatorId.empty() && GetPockleInGenerator(generatorId).empty())
    ChangePockleSelected(generatorId, pockleId);
}

void PocklesManager::GeneratorUnlocked(const std::string& generatorId) {
  AnalyticsManager::Instance->TrackCustomEvent("GENERATOR_GENERATOR_UNLOCKED",
                                               {{"generator_id", generatorId}});
  // `GetPockleModifier` gives null while the generator is not owned, so the purchase is the moment
  // to work these bonuses out again.
  for (const PocklePtr& pockle : GetPocklesForGenerator(generatorId).value_or(PockleList()))
    UpdatePockleBonus(pockle);
}

void PocklesManager::LevelUpPockle(const std::string& pockleId, bool sendEvent, const std::string& origin) {
  const int32_t level = GetPockleLevel(pockleId) + 1;
  // Stored first, since the bonus refresh reads the level back.
  PlayerManager::Instance->SetCounter(LevelKey(pockleId), level);
  // `at` throws for an id outside the roster, so callers must pass a configured one.
  UpdatePockleBonus(_pocklesByName.at(pockleId));
  if (!sendEvent) return;
  OnPockleLevelUp.Raise(pockleId);
  AnalyticsManager::Instance->TrackCustomEvent("POCKLE_POCKLE_UPGRADED",
                                               {{"pockle_id", pockleId}, {"level", level}, {"from", origin}});
}

void PocklesManager::ChangePockleSelected(const std::string& generatorId, const std::string& pockleId) {
  const auto key = SelectionKey(generatorId);
  // Without a key nothing is changed and no event goes out.
  if (!key) {
    LogHelper::LogWarning("Unable to persist pockle selected. Fail trying to get generator index");
    return;
  }
  const auto player = GlimmetPlayerManager::Instance;
  player->SetPlayerData(*key, DataUpdateModel(pockleId));
  ManagersSkillsManager::Instance->RemoveSkill(generatorId);
  if (player->ItemHasNeverBeenSeen(pockleId)) player->SetItemAsSeen(pockleId);
  OnPockleChanged.Raise(generatorId, pockleId);
  AnalyticsManager::Instance->TrackCustomEvent("POCKLE_NEW_SELECTED",
                                               {{"pockle_id", pockleId}, {"generator_id", generatorId}});
}

std::shared_ptr<GameplayModifierModel> PocklesManager::GetPockleModifier(const PocklePtr& pockle) const {
  const std::string generatorId = GetGeneratorIdForPockle(pockle->Id);
  if (GetPockleLevel(pockle->Id) <= 0 || generatorId.empty()) return nullptr;
  if (GeneratorManager::Instance->GetGeneratorAmount(generatorId) <= 0) return nullptr;
  const auto modifier = std::make_shared<SpecificGeneratorBonusMultiplier>();
  // A group of its own, so that the bonuses of a generator's Pockles multiply.
  modifier->Group = modifier->Tag = pockle->Id;
  modifier->GeneratorNames = std::vector{generatorId};
  modifier->Multiplier = GetPockleBonus(pockle);
  return modifier;
}

// Removing first means that a repeated call replaces the modifier instead of stacking another.
// When none is due, the old one still goes and the event is still raised. This relies on the tag
// being the Pockle's id.
void PocklesManager::UpdatePockleBonus(const PocklePtr& pockle) {
  const auto modifiers = GameplayModifiersManager::Instance;
  modifiers->RemoveGameplayModifiersWithTag(pockle->Id);
  if (const auto modifier = GetPockleModifier(pockle)) modifiers->ApplyGameplayModifier(modifier);
  OnPockleBonusChanged.Raise(pockle->Id);
}

void PocklesManager::ApplyGeneratorBonus(const std::string& generatorId) {
  const int unlocked = CountPocklesUnlockedForGenerator(generatorId);
  if (unlocked == 0) return;
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(generatorId);
  if (state && state->WaitForCollection) {
    GeneratorManager::Instance->AutomateCollection(generatorId);
    AnalyticsManager::Instance->TrackCustomEvent("PockleAutomated", {{"Pockle", generatorId}});
  }
  // Leaves before the entry is taken, so that it waits for the second Pockle.
  if (unlocked < 2) return;

  // `extract` moves the entry out of the map, so a later call finds an empty handle and stops. The
  // handle owns the entry, which keeps `bonus` valid to the end of the method.
  const auto entry = _generatorBonus.extract(generatorId);
  if (!entry || entry.mapped().Bonus.empty()) return;
  const auto& bonus = entry.mapped().Bonus.front();
  // A bonus of this type is aimed at the generator here; other types are applied as configured.
  if (const auto speed = std::dynamic_pointer_cast<SpecificGeneratorTimeMultiplier>(bonus))
    speed->GeneratorNames = std::vector{generatorId};
  GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
}

}  // namespace moonmill
