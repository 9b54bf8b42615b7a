/*
 * Runs one machine: it waits out the production interval, spawns a piece in the pipe, prices it
 * and raises OnGlimmetGenerated. The finished piece is held until PushDropIntoBottle hands it on,
 * and GenerateGlimmet starts the next round. InitializeGenerator must come first, as it supplies
 * the name, model and pipe that the routines use. Purchases, modifiers and Pockles only refresh
 * the cached value per piece, while a skill cuts the current wait short.
 */
#include "factory/machines/GlimmetGenerator.h"

#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/level/LevelBottlesManager.h"
#include "factory/machines/Drop.h"
#include "factory/machines/Pipe.h"
#include "progression/ProgressionManager.h"
#include "workers/PocklesManager.h"
#include "workers/floor/ManagerSkillVfx.h"
#include "workers/floor/OpenPocklesDialog.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void GlimmetGenerator::Fields(engine::Archive& archive) {
  archive("UITransformCollect", UITransformCollect);
  archive("UITransformProgression", UITransformProgression);
  archive("OpenPocklesDialog", OpenPocklesDialog);
  archive("ManagerSkillVfxs", ManagerSkillVfxs);
  archive("GeneratorLeveledUp", GeneratorLeveledUp);
}

void GlimmetGenerator::OnEnable() {
  GeneratorManager::OnPurchasedGenerator.Add(this, &GlimmetGenerator::GeneratorPurchased);
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &GlimmetGenerator::FirstPurchased);
  GameplayModifiersManager::OnGameplayModifiersApplied.Add(this, &GlimmetGenerator::RefreshProduction);
  GameplayModifiersManager::OnGameplayModifiersRemoved.Add(this, &GlimmetGenerator::RefreshProduction);
  PocklesManager::OnPockleUnlocked.Add(this, &GlimmetGenerator::RefreshProduction);
  PocklesManager::OnPockleLevelUp.Add(this, &GlimmetGenerator::RefreshProduction);
  PocklesManager::OnPockleBonusChanged.Add(this, &GlimmetGenerator::RefreshProduction);
  PocklesManager::OnPockleChanged.Add(this, &GlimmetGenerator::PockleChanged);
  ManagersSkillsManager::OnSkillApplied.Add(this, &GlimmetGenerator::SkillApplied);
}

// Takes back every subscription made in OnEnable; an event added there needs its counterpart here.
void GlimmetGenerator::OnDisable() {
  GeneratorManager::OnPurchasedGenerator.RemoveAll(this);
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersApplied.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersRemoved.RemoveAll(this);
  PocklesManager::OnPockleUnlocked.RemoveAll(this);
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  PocklesManager::OnPockleBonusChanged.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
  ManagersSkillsManager::OnSkillApplied.RemoveAll(this);
  StopAllRoutines();
  // Stopping the routine skips the end of Produce, so the flag is cleared by hand. Left true, it
  // would make every later GenerateGlimmet do nothing.
  _isProducing = false;
}

void GlimmetGenerator::InitializeGenerator(const std::string& generatorName, bool isInitialize) {
  const auto generators = GlimmetGeneratorManager::Current();
  _generatorName = generatorName;
  _generatorItemModel = generators->GetGeneratorByName(generatorName);
  if (OpenPocklesDialog) OpenPocklesDialog->GeneratorName = generatorName;
  if (ManagerSkillVfxs) ManagerSkillVfxs->InitializeManagerSkillVfx(generatorName);
  // The search includes inactive children, so a hidden pipe is found too. The result is used
  // without a test, so the object must have one.
  _pipe = Object().GetInChildren<Pipe>(engine::Include::Inactive);
  _pipe->InitializePipe(_generatorItemModel);

  // The amount has to be read before RefreshProduction, which computes the value per piece from
  // it.
  _amountOwned = generators->GetGeneratorAmount(generatorName);
  RefreshProduction();
  if (_amountOwned > 0) GenerateGlimmet();

  if (isInitialize) generators->OfferRageValues(generatorName, true);
  SetUpBottle(isInitialize);
}

// Capacity is set only on initialization, while the height is set on each call and animated only
// on the later ones. A generator without a current bottle id leaves the bottles alone.
void GlimmetGenerator::SetUpBottle(bool isInitialize) {
  const auto generators = GlimmetGeneratorManager::Current();
  std::string bottleId;
  if (!generators->GetGeneratorCurrentBottleId(_generatorName, bottleId)) return;

  int capacity = 0;
  if (isInitialize && generators->GetGeneratorBottleCapacityValue(_generatorName, capacity)) {
    LevelBottlesManager::Instance->SetBottleCapacity(bottleId, capacity);
  }
  int index = 0;
  if (!generators->GetGeneratorCurrentIndex(_generatorName, index)) {
    LogHelper::LogWarning("Unable to set bottle height. Fail trying to get generator current index");
    return;
  }
  // The height is one less than the index and never negative: index 0 and 1 both give 0, and index
  // 3 gives 2.
  LevelBottlesManager::Instance->SetBottleHeight(bottleId, std::max(0, index - 1), !isInitialize);
}

void GlimmetGenerator::GenerateGlimmet() {
  // The exchange sets the flag and tests its old value in one step, so a machine never has two
  // production routines running.
  if (!std::exchange(_isProducing, true)) StartRoutine(Produce());
}

engine::Routine GlimmetGenerator::Produce() {
  // When the pipe gives no piece, the round is repeated from the start. WaitForInterval has
  // already set the production time back to 0, so another full interval passes before the next
  // try.
  while (true) {
    co_await WaitForInterval();
    _cachedCurrentDrop = _pipe->Spawn(_generatorName);
    if (_cachedCurrentDrop) break;
    co_await engine::EndOfFrame();
  }

  // The price is fixed here, so a later RefreshProduction changes only the pieces that follow.
  // SetPrice also drops the fraction.
  _cachedCurrentDrop->SetPrice(_productionPerGlimmet);
  std::string bottleId;
  if (GlimmetGeneratorManager::Current()->GetGeneratorCurrentBottleId(_generatorName, bottleId)) {
    _cachedCurrentDrop->SetBottleManagerId(bottleId);
  } else {
    LogHelper::LogWarning(
        "Unable to set bottle id for the current drop. Fail trying to get bottle id for the '" +
        _generatorName + "' generator");
  }
  // Cleared before the event, so that a listener can call GenerateGlimmet at once and have it
  // start.
  _isProducing = false;
  OnGlimmetGenerated.Raise(_generatorName);
}

engine::Routine GlimmetGenerator::WaitForInterval() {
  const auto generators = GlimmetGeneratorManager::Current();
  // Each piece starts the next, so a machine that never waited would never give the frame back.
  constexpr double ShortestInterval = 0.001;
  // Read once for each wait: a change of speed during the wait counts from the next piece on.
  const double interval =
      std::max(ShortestInterval, generators->GetProductionInterval(*_generatorItemModel, false));
  // The time is kept in the manager, so a wait resumes where it stopped. With an interval of 2
  // seconds and 1.5 already stored, about 0.5 remain.
  double waited = generators->GetGeneratorProductionTime(_generatorName);
  while (interval > waited && !_finishGeneration) {
    const float delta = engine::Time::Delta();
    waited += delta;
    // The stored time grows by the same delta as the local one, so progress is recorded each frame
    // and not only at the end.
    generators->ModifyGeneratorProductionTime(_generatorName, delta);
    co_await engine::EndOfFrame();
  }
  // Cleared after the loop and not before it, so a skill applied between two waits still finishes
  // the next one at once.
  _finishGeneration = false;
  generators->SetGeneratorProductionTime(_generatorName, 0);
}

bool GlimmetGenerator::PushDropIntoBottle() {
  if (!_cachedCurrentDrop) return false;
  // The exchange empties the cache as the piece is handed over, so a second call returns false
  // instead of pushing the same piece again.
  _pipe->PushDropIntoBottle(*std::exchange(_cachedCurrentDrop, {}));
  return true;
}

void GlimmetGenerator::RefreshProduction() {
  // The events are subscribed in OnEnable, so one can arrive before InitializeGenerator has set
  // the model.
  if (!_generatorItemModel) return;
  _productionPerGlimmet = GlimmetGeneratorManager::Current()->GetGeneratorProductionPerInterval(
      *_generatorItemModel, _amountOwned);
}

void GlimmetGenerator::GeneratorPurchased(const std::string& generatorName, int,
                                          const std::shared_ptr<ICost>&) {
  if (generatorName != _generatorName) return;
  // The new amount is stored before the refresh, and before the effects are decided from it.
  _amountOwned = GeneratorManager::Instance->GetGeneratorAmount(generatorName);
  RefreshProduction();

  // At level number 0 or below, "generator_1" stays without particles up to an amount of 10, and
  // the 11th plays them. Elsewhere only the first unit is without them.
  const bool isVeryFirstRank = ProgressionManager::Instance->GetCurrentProgressionLevelNumber() <= 0 &&
                               generatorName == "generator_1" && _amountOwned <= 10;
  if (_amountOwned <= 1 || isVeryFirstRank) return;
  for (const auto& particles : GeneratorLeveledUp) particles->Play();
}

// Production starts only if _amountOwned is already above 0, so the count must have been updated
// by GeneratorPurchased or InitializeGenerator before this event arrives.
void GlimmetGenerator::FirstPurchased(const std::string& generatorName) {
  if (generatorName == _generatorName && _amountOwned > 0) GenerateGlimmet();
}

void GlimmetGenerator::PockleChanged(const std::string& generatorName, const std::string&) {
  if (generatorName == _generatorName) RefreshProduction();
}

// Only sets a flag; WaitForInterval sees it on its next check, and the piece then comes out
// through the usual path.
void GlimmetGenerator::SkillApplied(const std::string& generatorName) {
  if (generatorName == _generatorName) _finishGeneration = true;
}

}  // namespace moonmill
