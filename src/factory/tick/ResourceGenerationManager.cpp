/*
 * Turns elapsed seconds into resources: in each update, once at start-up for an absence, and on
 * demand for a timewarp. All three go through `CalculateProduction`, which runs each generator and
 * credits the gathered amounts together at the end. A generator's whole cycles are either
 * collected at once or parked in its saved state until a collection is asked for.
 */
#include "factory/tick/ResourceGenerationManager.h"

#include "ads/stack/AdBonusManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"
#include "engine/text/Strings.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"

namespace moonmill {

namespace {

// An ad bonus multiplies the share of an absence for which it ran.
double AdBonusOverAbsence(int64_t since, int64_t seconds) {
  const auto bonus = AdBonusManager::Instance;
  if (!bonus || !bonus->IsLoaded || (!bonus->IsAdBonusActive() && bonus->GetAmountStackedAds() <= 0))
    return 1;
  // With 600 seconds away, a bonus that ended 150 seconds into them and a multiplier of 3, the
  // share is 0.25 and the result 1 + 0.25 * 2 = 1.5. A bonus that ended before the absence gives
  // 1.
  const auto boosted = static_cast<double>(bonus->GetBonusExpirationTime() - since);
  const double share = std::clamp(boosted / static_cast<double>(seconds), 0.0, 1.0);
  return 1 + share * std::max(bonus->GetAdBonusMultiplier() - 1, 0.0f);
}

}  // namespace

void ResourceGenerationManager::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("StopResourceGeneration", StopResourceGeneration);
  archive("GeneratorsTag", GeneratorsTag);
}

void ResourceGenerationManager::OnEnable() {
  ILoadable::OnEnable();
  PlayerManager::OnTimeTravelApplied.Add(this, &ResourceGenerationManager::TimeTravelApplied);
}

void ResourceGenerationManager::OnDisable() { PlayerManager::OnTimeTravelApplied.RemoveAll(this); }

void ResourceGenerationManager::StartLoading() {
  if (const auto game = ConfigHelper::LoadConfig<IdleGameModel>("game"))
    _minOfflineTime = game->MinOfflineTime;
  // Set here so that the first update counts from loading and leaves the absence to
  // `ProcessOffline`.
  _lastGenerationProcessTime = engine::Time::RealSeconds();
  const GeneratorManager& generators = *GeneratorManager::Instance;
  _generatorModels =
      GeneratorsTag.empty() ? generators.GetGenerators() : generators.GetGeneratorsWithTag(GeneratorsTag);
  ProcessOffline();
  FinishedLoading(true);
}

void ResourceGenerationManager::OnUpdate() {
  if (!IsLoaded) return;
  const double now = engine::Time::RealSeconds();
  // The clock moves on even while generation is stopped, so lifting the stop does not pay for the
  // stopped time in one go.
  const double elapsed = now - std::exchange(_lastGenerationProcessTime, now);
  if (!StopResourceGeneration) CalculateProduction(static_cast<float>(elapsed));
}

void ResourceGenerationManager::ProcessOffline() {
  const int64_t lastIdle = IdleUserManager::Instance->LastIdleAtLoad();
  const int64_t away = TimeHelper::GetTimeElapsedSinceEvent(lastIdle);
  ResourceAmounts credited;
  if (lastIdle != 0 && away > _minOfflineTime) {
    credited = CalculateProduction(static_cast<float>(away));
    const double bonus = AdBonusOverAbsence(lastIdle, away);
    for (auto& [resource, amount] : credited) {
      // The plain amount is already credited, so only the surplus is added: 200 with a bonus of
      // 1.5 brings 100 more, and the event reports 300.
      if (bonus > 1) ResourceManager::Instance->ModifyResource(resource, amount * (bonus - 1));
      amount *= bonus;
    }
  }
  // Raised after short absences too, with no amounts, so listeners can rely on it at each load.
  OnProcessOfflineFinished.Raise(credited, away);
}

void ResourceGenerationManager::ApplyTimewarp(int duration, bool displayPopup) {
  if (duration <= 0) return;
  // A warp runs as one long step, and `StopResourceGeneration` does not hold it back.
  const ResourceAmounts generated = CalculateProduction(static_cast<float>(duration));
  IdleUserManager::Instance->PersistUser();
  if (!displayPopup) return;
  for (const auto& [resource, amount] : generated) {
    LogHelper::LogSdk(engine::Format("Generated {0} of {1} with a timewarp",
                                     FormatHelper::Instance->FormatNumber(amount), resource));
  }
}

// The result refers to a member that the next call clears, so a caller that needs it for longer
// has to copy it.
const ResourceAmounts& ResourceGenerationManager::CalculateProduction(float deltaTime) {
  _newGenerationPerSecond = 0;
  _resourcesGenerated.clear();
  for (const auto& generator : _generatorModels) CalculateProductionForGenerator(*generator, deltaTime);
  // The rate is summed in a separate field and published when the loop is done, so listeners
  // called during the loop do not read a half-built sum.
  _generationPerSecond = _newGenerationPerSecond;
  // The loop walks a copy, so a listener that sets off another calculation does not change the map
  // beneath it.
  for (const auto& [resource, amount] : ResourceAmounts(_resourcesGenerated)) {
    if (amount > 0) ResourceManager::Instance->ModifyResource(resource, amount);
  }
  return _resourcesGenerated;
}

double ResourceGenerationManager::CalculateProductionForGenerator(const GeneratorItemModel& generatorModel,
                                                                  float deltaTime) {
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(generatorModel.Name);
  if (!state || state->Amount <= 0) return 0;
  const bool generating = state->GenerationState == GENERATING;
  if (generating) state->ProductionTime += deltaTime;

  const double interval = GeneratorManager::Instance->GetProductionInterval(generatorModel);
  const double value =
      GeneratorManager::Instance->GetGeneratorProductionPerInterval(generatorModel, state->Amount);
  // A value of 20 every 4 seconds adds 5. An interval of 0 adds 0 in place of dividing by zero.
  _newGenerationPerSecond += interval > 0 ? value / interval : interval * value;
  // A stopped generator that needs a fresh start has nothing to do, unless its parked output is
  // being collected.
  if (state->WaitForGeneration && !generating && state->CollectingState != COLLECTING) return 0;

  const Production made{GeneratorManager::WholeCycles(state->ProductionTime, interval), interval, value};
  double amount = 0;
  if (made.Cycles > 0 && !state->WaitForCollection) {
    amount = CollectAutomatically(generatorModel, *state, made);
  } else if (made.Cycles > 0 && generating && state->CollectingState != COLLECTING) {
    Park(generatorModel, *state, made);
  }
  // A collection under way returns the parked sum in place of `amount`; either has already been
  // added to `_resourcesGenerated`.
  return state->CollectingState == COLLECTING ? CollectParked(generatorModel, *state) : amount;
}

// A generator that needs a fresh start parks one cycle's value and goes idle; one that runs on
// parks all whole cycles and keeps the rest of its time. At 23 seconds, an interval of 5 and a
// value of 10, the former parks 10 and the latter 40, with 3 seconds left.
void ResourceGenerationManager::Park(const GeneratorItemModel& generator, GeneratorUserModel& state,
                                     Production made) {
  state.CollectingState = WAITING_COLLECTION;
  if (state.WaitForGeneration) {
    state.GenerationState = IDLE;
    state.Generated += made.Value;
    OnGeneratorIdling.Raise(generator.Name);
  } else {
    state.Generated += made.Cycles * made.Value;
    state.ProductionTime -= made.Interval * made.Cycles;
  }
  OnResourcesReady.Raise(generator.Name);
}

double ResourceGenerationManager::CollectAutomatically(const GeneratorItemModel& generator,
                                                       GeneratorUserModel& state, Production made) {
  const bool stops = state.WaitForGeneration;
  // A generator that stops gives up all its time for a single cycle's value, so 23 seconds at an
  // interval of 5 pay once and leave 0.
  const double used = stops ? state.ProductionTime : made.Interval * made.Cycles;
  const double amount = stops ? made.Value : made.Value * made.Cycles;
  state.GenerationState = stops ? IDLE : GENERATING;
  if (stops) OnGeneratorIdling.Raise(generator.Name);
  _resourcesGenerated[generator.ResourceGenerated] += amount;
  OnGeneratorCollected.Raise(generator.Name, amount);
  // What to take off was fixed before the listeners ran, so time they add is not lost.
  state.ProductionTime -= used;
  return amount;
}

double ResourceGenerationManager::CollectParked(const GeneratorItemModel& generator,
                                                GeneratorUserModel& state) {
  // Only a generator that stopped still holds its used time here. For one that ran on, `Park` has
  // already taken the whole cycles out, and the remainder must survive.
  if (state.WaitForGeneration) state.ProductionTime = 0;
  // Emptied as it is read, so the same output cannot be collected twice.
  const double parked = std::exchange(state.Generated, 0);
  _resourcesGenerated[generator.ResourceGenerated] += parked;
  state.CollectingState = EMPTY;
  OnGeneratorCollected.Raise(generator.Name, parked);
  return parked;
}

}  // namespace moonmill
