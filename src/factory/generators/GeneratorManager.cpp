/*
 * Loads the generator configuration, answers questions about amounts and ranks, and carries out
 * purchases and automation switches. The configuration lives in `_generatorsConfig`, while what
 * the user owns is fetched by name through `StateOf` on each call, so most queries join the two by
 * generator name. A purchase goes through `PurchaseGenerator` to an unlock or an upgrade, which
 * takes the price, applies newly reached rank modifiers where it is an upgrade, changes the amount
 * and then raises the events. `StartLoading` has to succeed first, because it fills the
 * configuration and restores the modifiers of ranks already reached.
 */
#include "factory/generators/GeneratorManager.h"

#include <algorithm>

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "factory/idle/IdleUserManager.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void GeneratorManager::StartLoading() {
  const std::string key = LimitedTimeEventsManager::Instance->GetConfigurationMapping("generators", true);
  auto config = ConfigHelper::LoadConfig<GeneratorsModel>(key);
  if (!config) {
    FinishedLoading(false);
    return;
  }
  // The lookups dereference each entry without a check, so null entries have to go before anything
  // searches the list. A negative maximum becomes 0, which leaves no room for paid upgrades.
  _generatorsConfig = std::move(*config);
  std::erase(_generatorsConfig.Generators, nullptr);
  _generatorsConfig.MaxAmountOfGenerators = std::max(0, _generatorsConfig.MaxAmountOfGenerators);
  // Runs after the configuration is in place, since it looks up ranks there, and before loading is
  // reported as finished, so that the rank modifiers are already applied by then.
  ApplyUsersRankModifiers();
  FinishedLoading(true);
}

GeneratorList GeneratorManager::GetGeneratorsWithTag(const std::string& tag) const {
  // Copies the list of pointers, so the erasing leaves the configuration whole. The models
  // themselves are still shared with it.
  GeneratorList tagged = _generatorsConfig.Generators;
  std::erase_if(tagged, [&](const auto& generator) { return generator->Tag != tag; });
  return tagged;
}

// A linear search that stops at the first match, so of two generators with the same name only the
// earlier is found. An unknown name gives the end of the configured list, which callers must test
// before dereferencing.
GeneratorList::const_iterator GeneratorManager::Position(const std::string& generatorName) const {
  return std::ranges::find_if(_generatorsConfig.Generators,
                              [&](const auto& generator) { return generator->Name == generatorName; });
}

std::shared_ptr<GeneratorItemModel> GeneratorManager::GetGeneratorByName(
    const std::string& generatorName) const {
  const auto found = Position(generatorName);
  return found == _generatorsConfig.Generators.end() ? nullptr : *found;
}

// Without sharing the configuration: the rows ask for it many times over at every change of the balance.
const GeneratorItemModel* GeneratorManager::Find(const std::string& generatorName) const {
  const auto found = Position(generatorName);
  return found == _generatorsConfig.Generators.end() ? nullptr : found->get();
}

const GeneratorItemModel& GeneratorManager::ConfigOf(const std::string& generatorName) const {
  const GeneratorItemModel* config = Find(generatorName);
  if (!config) throw std::out_of_range("No generator is called '" + generatorName + "'");
  return *config;
}

std::shared_ptr<GeneratorUserModel> GeneratorManager::StateOf(const std::string& generatorName) {
  return IdleUserManager::Instance->GetGeneratorFromUser(generatorName);
}

int GeneratorManager::GetGeneratorAmount(const std::string& generatorName) const {
  const auto state = StateOf(generatorName);
  return state ? state->Amount : 0;
}

bool GeneratorManager::IsGeneratorAtMax(const std::string& generatorName) const {
  return GetGeneratorAmount(generatorName) >= GetMaxAmountOfGenerators();
}

// A rank is the number of thresholds reached, so it is also the index in `Ranks` of the next one
// to reach. With thresholds 10 and 25, 12 units are at rank 1 and `Ranks[1]` is the 25 ahead.
int GeneratorManager::GetCurrentRank(const GeneratorItemModel& generatorConfig) const {
  return generatorConfig.RankAt(GetGeneratorAmount(generatorConfig.Name));
}

int GeneratorManager::GetCurrentRank(const std::string& generatorName) const {
  const GeneratorItemModel* config = Find(generatorName);
  return config ? GetCurrentRank(*config) : 0;
}

int GeneratorManager::GetMaxRank(const GeneratorItemModel& generatorConfig) const {
  return static_cast<int>(generatorConfig.Ranks.size());
}

int GeneratorManager::GetMaxRank(const std::string& generatorName) const {
  const GeneratorItemModel* config = Find(generatorName);
  return config ? GetMaxRank(*config) : 0;
}

int GeneratorManager::GetAmountOfGeneratorsUntilNextRank(const std::string& generatorName) const {
  const GeneratorItemModel* config = Find(generatorName);
  if (!config) return 0;
  const int owned = GetGeneratorAmount(generatorName);
  const int rank = config->RankAt(owned);
  // At the last rank `Ranks[rank]` would lie past the end. Below it, 12 units with thresholds 10
  // and 25 give 25 - 12 = 13.
  if (rank >= GetMaxRank(*config)) return 0;
  return engine::AddClamped(config->Ranks[rank].RequiredAmount, -owned);
}

int GeneratorManager::GetAmountOfGeneratorsInThisRank(const std::string& generatorName) const {
  const GeneratorItemModel* config = Find(generatorName);
  if (!config) return 0;
  const int owned = GetGeneratorAmount(generatorName);
  const int rank = config->RankAt(owned);
  // At rank 0 there is no threshold behind to subtract, and `rank - 1` would be no valid index.
  // Otherwise 12 units past a threshold of 10 give 2. The subtraction is done in double, so it
  // cannot overflow an int.
  return owned == 0 || rank == 0
             ? owned
             : engine::ToInt32(static_cast<double>(owned) - config->Ranks[rank - 1].RequiredAmount);
}

bool GeneratorManager::PurchaseGenerator(const std::string& generatorName, int purchaseQuantity,
                                         bool ignoreCost) {
  const auto config = GetGeneratorByName(generatorName);
  // A generator without an unlock cost goes straight to the upgrade path even for its first unit,
  // where the quantity counts. An unknown name falls to `UnlockGenerator`, which refuses it and
  // logs.
  const bool upgrades = config && (GetGeneratorAmount(generatorName) != 0 || !config->UnlockCost);
  return upgrades ? UpgradeGenerator(generatorName, purchaseQuantity, ignoreCost)
                  : UnlockGenerator(generatorName, ignoreCost);
}

bool GeneratorManager::UnlockGenerator(const std::string& generatorName, bool ignoreCost) {
  if (generatorName.empty()) {
    LogHelper::LogSdk("Generator name is not a valid string");
    return false;
  }
  const auto state = StateOf(generatorName);
  if (!state || !GetGeneratorByName(generatorName)) {
    LogHelper::LogSdk("Generator with name $0 is not a valid Generator");
    return false;
  }
  // Fetched even when the cost is ignored, because the purchase event carries it. A paid unlock
  // without a configured cost is refused.
  const auto cost = GetGeneratorUnlockCost(generatorName);
  if (!ignoreCost) {
    if (!cost || !cost->HasEnough()) return false;
    cost->DeductCost("UnlockGenerator", true);
  }
  state->Amount = 1;
  OnPurchasedGenerator.Raise(generatorName, 1, cost);
  OnGeneratorFirstPurchase.Raise(generatorName);
  return true;
}

bool GeneratorManager::UpgradeGenerator(const std::string& generatorName, int purchaseQuantity,
                                        bool ignoreCost) {
  const auto state = StateOf(generatorName);
  if (!state || !GetGeneratorByName(generatorName)) return false;
  if (!ignoreCost) {
    // Cut down before the price is worked out, so that only units that fit are paid for. With a
    // maximum of 100 and 95 owned, a request for 10 buys 5. At the maximum nothing is left and the
    // purchase fails.
    purchaseQuantity = std::min(purchaseQuantity, GetMaxAmountOfGenerators() - state->Amount);
    if (purchaseQuantity <= 0) return false;
  }
  const auto cost = GetGeneratorUpgradeCost(generatorName, purchaseQuantity);
  if (!ignoreCost) {
    if (!cost || !cost->HasEnough()) return false;
    cost->DeductCost("UpgradeGenerator", true);
  }

  // This and the rank check both need the amount from before the purchase, so they come before the
  // addition. With 8 owned, a threshold at 10 and 3 bought, 2 are missing, the modifier of
  // `Ranks[0]` is applied, the amount becomes 11, and 3 >= 2 raises the rank-up event.
  const int missing = GetAmountOfGeneratorsUntilNextRank(generatorName);
  CheckIfGeneratorRankedUp(generatorName, *state, purchaseQuantity);
  state->Amount = engine::AddClamped(state->Amount, purchaseQuantity);
  OnPurchasedGenerator.Raise(generatorName, purchaseQuantity, cost);
  // With nothing owned before, the new total equals the quantity: 0 + 3 = 3, whereas 8 + 3 = 11
  // differs from 3.
  if (purchaseQuantity == state->Amount) OnGeneratorFirstPurchase.Raise(generatorName);
  if (purchaseQuantity >= missing) OnGeneratorRankUp.Raise(generatorName);
  return true;
}

// Rebuilds the rank modifiers from the owned amounts. The old ones are removed by tag first, as a
// second run would otherwise stack them. 30 units with thresholds 10, 25 and 50 bring back the
// modifiers of `Ranks[0]` and `Ranks[1]`.
void GeneratorManager::ApplyUsersRankModifiers() {
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(RANK_TAG);
  // A copy, as whoever hears of a modifier may add an entry by asking about a generator.
  const auto states = IdleUserManager::Instance->GetAllGeneratorsFromUser();
  for (const auto& [name, state] : states) {
    const auto config = GetGeneratorByName(name);
    // The user's data may name a generator that is not configured; it has no ranks to apply.
    if (!state || !config) continue;
    for (int rank = 0; rank < config->RankAt(state->Amount); ++rank) {
      ApplyGeneratorModifier(name, config->Ranks[rank].Modifier);
    }
  }
}

// `generatorModel` must still hold the amount from before the purchase. Each rank from the old one
// up to, but not including, the new one is applied: with thresholds 10 and 25, going from 8 to 28
// units moves from rank 0 to 2 and applies `Ranks[0]` and `Ranks[1]`. An unknown name throws, so
// callers check it first.
void GeneratorManager::CheckIfGeneratorRankedUp(const std::string& generatorName,
                                                const GeneratorUserModel& generatorModel,
                                                int purchasedAmount) {
  const GeneratorItemModel& config = ConfigOf(generatorName);
  const int newRank = config.RankAt(engine::AddClamped(generatorModel.Amount, purchasedAmount));
  for (int rank = config.RankAt(generatorModel.Amount); rank < newRank; ++rank) {
    ApplyGeneratorModifier(generatorName, config.Ranks[rank].Modifier);
  }
}

void GeneratorManager::ApplyGeneratorModifier(
    const std::string& generatorName, const std::shared_ptr<GameplayModifierModel>& gameplayModifier) {
  if (!gameplayModifier) return;
  // The copy is narrowed to one generator, and the configured modifier must stay as it was for the
  // next time it is applied. A rank without a modifier is skipped above.
  const auto copy = gameplayModifier->Clone();
  ApplyModifierToSpecificGenerator(*copy, generatorName);
  GameplayModifiersManager::Instance->ApplyGameplayModifier(copy);
}

void GeneratorManager::ApplyModifierToSpecificGenerator(GameplayModifierModel& gameplayModifier,
                                                        const std::string& generatorName) {
  // Replaces the list of names instead of adding to it. Modifiers of other types pass through
  // unchanged.
  if (auto* specific = dynamic_cast<SpecificGeneratorMultiplier*>(&gameplayModifier)) {
    specific->GeneratorNames = std::vector{generatorName};
  }
}

double GeneratorManager::GetGeneratorProductionTime(const std::string& generatorName) const {
  const auto state = StateOf(generatorName);
  return state ? state->ProductionTime : 0;
}

double GeneratorManager::ModifyGeneratorProductionTime(const std::string& generatorName, double delta) {
  const auto state = StateOf(generatorName);
  // The assignment inside yields the updated time, which is what is returned. The sum is not
  // limited, so a negative `delta` can take it below zero. Without a state the result is 0.
  return state ? state->ProductionTime += delta : 0;
}

double GeneratorManager::SetGeneratorProductionTime(const std::string& generatorName, double value) {
  const auto state = StateOf(generatorName);
  return state ? state->ProductionTime = value : 0;
}

void GeneratorManager::Generate(const std::string& generatorName) {
  if (const auto state = StateOf(generatorName)) {
    state->GenerationState = GeneratorsStates::StatesGeneration::GENERATING;
  }
}

void GeneratorManager::Collect(const std::string& generatorName) {
  if (const auto state = StateOf(generatorName)) {
    state->CollectingState = GeneratorsStates::StatesCollection::COLLECTING;
  }
}

// A cleared `WaitForGeneration` means automated, so a repeated call returns early and raises no
// second event. The flag changes before the event, so listeners read the new state, and a
// generation is started at once instead of waiting for the next request.
void GeneratorManager::AutomateGeneration(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || !state->WaitForGeneration) return;
  state->WaitForGeneration = false;
  Generate(generatorName);
  OnAutomateGeneration.Raise(generatorName);
}

void GeneratorManager::AutomateCollection(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || !state->WaitForCollection) return;
  state->WaitForCollection = false;
  Collect(generatorName);
  OnAutomateCollection.Raise(generatorName);
}

// Only the flag is set back; `GenerationState` is left alone, so a generation already marked as
// started stays so.
void GeneratorManager::DeautomateGeneration(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || state->WaitForGeneration) return;
  state->WaitForGeneration = true;
  OnDeautomateGeneration.Raise(generatorName);
}

void GeneratorManager::DeautomateCollection(const std::string& generatorName) {
  const auto state = StateOf(generatorName);
  if (!state || state->WaitForCollection) return;
  state->WaitForCollection = true;
  OnDeautomateCollection.Raise(generatorName);
}

}  // namespace moonmill
