/*
 * Moves pooled boxes from a start to a finish position and returns them to the pool. A scene
 * action starts either an endless automated run or a manual one of fixed length; those routines
 * add boxes, and OnUpdate moves them all at one speed. Speed and spacing depend on two shared
 * values, the generator's progress within its rank and the sum of the time modifiers, which events
 * keep up to date.
 */
#include "factory/machines/SpawnBoxesInMachine.h"

#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "engine/math/Random.h"
#include "factory/generators/GeneratorManager.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void SpawnBoxesInMachine::Fields(engine::Archive& archive) {
  archive("StartingLocalPosition", StartingLocalPosition);
  archive("FinishLocalPosition", FinishLocalPosition);
  archive("PossibleItems", PossibleItems);
  archive("ManualBoxAmount", ManualBoxAmount);
  archive("ManualBoxSpeedMin", ManualBoxSpeedMin);
  archive("ManualBoxSpeedMax", ManualBoxSpeedMax);
  archive("ManualSpawnEverySecondsMin", ManualSpawnEverySecondsMin);
  archive("ManualSpawnEverySecondsMax", ManualSpawnEverySecondsMax);
  archive("AutomatedBoxSpeedMin", AutomatedBoxSpeedMin);
  archive("AutomatedBoxSpeedMax", AutomatedBoxSpeedMax);
  archive("AutomatedSpawnEverySecondsMin", AutomatedSpawnEverySecondsMin);
  archive("AutomatedSpawnEverySecondsMax", AutomatedSpawnEverySecondsMax);
  archive("AutomatedPockle", AutomatedPockle);
  archive.Action("GeneratorAutomated", &SpawnBoxesInMachine::GeneratorAutomated);
  archive.Action("GeneratorManuallyActivated", &SpawnBoxesInMachine::GeneratorManuallyActivated);
}

void SpawnBoxesInMachine::OnEnable() {
  // Modifiers may have changed while the component was disabled and unsubscribed, so they are read
  // again here.
  RefreshModifier();
  GeneratorManager::OnPurchasedGenerator.Add(this, &SpawnBoxesInMachine::GeneratorPurchased);
  GameplayModifiersManager::OnGameplayModifiersApplied.Add(this, &SpawnBoxesInMachine::RefreshModifier);
  GameplayModifiersManager::OnGameplayModifiersRemoved.Add(this, &SpawnBoxesInMachine::RefreshModifier);
}

void SpawnBoxesInMachine::OnDisable() {
  GeneratorManager::OnPurchasedGenerator.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersApplied.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersRemoved.RemoveAll(this);
  StopAllRoutines();
}

void SpawnBoxesInMachine::OnUpdate() {
  const float speed =
      _isAutomated ? AutomatedSpeed() : Blend(ManualBoxSpeedMax, ManualBoxSpeedMin) * _modifier;
  for (const auto& box : _movingIngredients) {
    box->SetPosition(box->Position() + engine::Vec3(speed * engine::Time::Delta(), 0));
  }
  // The position test comes first, so PoolObject is called only for boxes that have reached the
  // finish. If it returns false, the box stays listed and is tried again next frame.
  std::erase_if(_movingIngredients, [this](const auto& box) {
    return box->Position().X >= FinishLocalPosition.X &&
           GameplayPoolInstance::Instance->GameplayPool->PoolObject(box);
  });
}

void SpawnBoxesInMachine::GeneratorAutomated(const std::string& generatorName) {
  _isAutomated = true;
  _generatorName = generatorName;
  // This has to precede the time scale, which uses its result: an amount of 4 gives 0.4 and a
  // scale of 1.4.
  RefreshSpeed();
  if (AutomatedPockle) AutomatedPockle->TimeScale = _currentSpeed + 1;
  StartRoutine(RunAutomated());
}

void SpawnBoxesInMachine::GeneratorManuallyActivated(const std::string& generatorName) {
  _generatorName = generatorName;
  RefreshSpeed();
  StartRoutine(RunManual());
}

void SpawnBoxesInMachine::GeneratorPurchased(const std::string& generatorName, int,
                                             const std::shared_ptr<ICost>&) {
  if (generatorName == _generatorName) RefreshSpeed();
}

// Values add up rather than multiply: 2 and 3 give 5. A sum of 0 becomes 1, since a factor of 0
// would stop the boxes and make the pauses divide by zero.
void SpawnBoxesInMachine::RefreshModifier() {
  float sum = 0;
  for (const auto& modifier : GameplayModifiersManager::Instance->AppliedModifiers) {
    if (std::dynamic_pointer_cast<AllGeneratorTimeMultiplier>(modifier) ||
        std::dynamic_pointer_cast<SpecificGeneratorTimeMultiplier>(modifier)) {
      sum += static_cast<float>(modifier->GetValue());
    }
  }
  _modifier = sum == 0 ? 1 : sum;
}

// The cast comes before the division to keep the fraction: 3 gives 0.3, where integer division
// would give 0.
void SpawnBoxesInMachine::RefreshSpeed() {
  _currentSpeed =
      static_cast<float>(GeneratorManager::Instance->GetAmountOfGeneratorsInThisRank(_generatorName)) / 10;
}

engine::Routine SpawnBoxesInMachine::RunAutomated() {
  while (true) {
    // The pause is worked out again after each box, so a purchase or modifier change affects the
    // next one. A blended interval of 2 seconds at speed 4 waits 0.5 seconds.
    SpawnBox();
    co_await engine::Seconds(Blend(AutomatedSpawnEverySecondsMax, AutomatedSpawnEverySecondsMin) /
                             AutomatedSpeed());
  }
}

engine::Routine SpawnBoxesInMachine::RunManual() {
  // The pause is fixed before the loop, so a manual run keeps one rhythm throughout.
  const float pause = Blend(ManualSpawnEverySecondsMax, ManualSpawnEverySecondsMin) / AutomatedSpeed();
  for (int count = 0; count < ManualBoxAmount; ++count) {
    SpawnBox();
    co_await engine::Seconds(pause);
  }
}

void SpawnBoxesInMachine::SpawnBox() {
  // The list needs at least one name, as at() throws when it is empty.
  const std::string& name =
      PossibleItems.at(engine::Chance().Range(0, static_cast<int>(PossibleItems.size())));
  const auto box = GameplayPoolInstance::Instance->GameplayPool->GetObjectForType(name, Object());
  // A pooled box may still carry state from its last trip, so it is reset before it joins the
  // moving list.
  box->SetActive(true);
  box->SetPosition(StartingLocalPosition);
  box->SetScale(engine::Vec3::All(1));
  _movingIngredients.push_back(box);
}

void BoxInMachineAnimation::Fields(engine::Archive& archive) {
  archive("StartingLocalPosition", StartingLocalPosition);
  archive("FinishLocalPosition", FinishLocalPosition);
  archive("MoveSpeed", MoveSpeed);
}

}  // namespace moonmill
