/*
 * Moves finished pieces from machines into bottles and starts the next cycle after each push. A
 * tap serves one named machine at once, while automated machines wait in a first-in, first-out
 * queue. That queue is drained when a machine asks to join it and when a bottle's capacity is
 * verified. Both paths look up the bottle, check for room, push, generate and then raise the drop
 * event.
 */
#include "factory/machines/GlimmetMachinesManager.h"

#include <algorithm>

#include "core/helpers/LogHelper.h"
#include "factory/bottles/BottleManager.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/level/LevelBottlesManager.h"
#include "factory/machines/GlimmetGenerator.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void GlimmetMachinesManager::StartLoading() {
  GlimmetGenerator::OnGlimmetGenerated.Add(this, &GlimmetMachinesManager::EnqueueGenerator);
  BottleManager::BottleCapacityVerified.Add(this, &GlimmetMachinesManager::DropGlimmetFromQueuedMachines);
  PocklesManager::OnPockleUnlocked.Add(this, &GlimmetMachinesManager::PockleUnlocked);
  FinishedLoading(true);
}

bool GlimmetMachinesManager::DropGlimmetFromManualMachine(const std::string& glimmetMachineId) {
  if (glimmetMachineId.empty()) {
    LogHelper::LogWarning(
        "Unable to drop glimmet for a non automated glimmet machine. Null or empty generator name");
    return false;
  }
  const auto generators = GlimmetGeneratorManager::Current();
  std::string bottleId;
  if (!generators->GetGeneratorCurrentBottleId(glimmetMachineId, bottleId)) {
    LogHelper::LogWarning(
        "Unable to drop glimmet for a non automated glimmet machine. Fail trying to get bottle id");
    return false;
  }
  // Room is checked before the push, so a piece whose bottle is full stays waiting in its machine.
  if (!LevelBottlesManager::Instance->BottleHasRoom(bottleId)) return false;
  if (!generators->PushDropIntoBottle(glimmetMachineId)) return false;

  generators->GenerateGlimmet(glimmetMachineId);
  OnManualGenerationPressed.Raise(glimmetMachineId);
  OnGlimmetDropped.Raise(bottleId);
  return true;
}

void GlimmetMachinesManager::EnqueueGenerator(const std::string& generatorName) {
  const auto generators = GlimmetGeneratorManager::Current();
  if (!generators->GetInstantiatedGlimmetGenerator(generatorName)) return;
  if (!generators->IsGeneratorAutomated(generatorName)) return;
  // A name that is already queued is not added twice, but the queue is still drained below.
  if (std::ranges::count(_automatedMachinesDropQueue, generatorName) == 0) {
    _automatedMachinesDropQueue.push_back(generatorName);
  }
  DropGlimmetFromQueuedMachines();
}

void GlimmetMachinesManager::DropGlimmetFromQueuedMachines() {
  const auto generators = GlimmetGeneratorManager::Current();
  while (!_automatedMachinesDropQueue.empty()) {
    // This is a copy because pop_front destroys the element and the name is still needed after it.
    const std::string name = _automatedMachinesDropQueue.front();
    if (name.empty()) {
      LogHelper::LogWarning(
          "Unable to drop glimmet from a queued glimmet machine. Null or empty generator name");
      return;
    }
    std::string bottleId;
    if (!generators->GetGeneratorCurrentBottleId(name, bottleId)) {
      LogHelper::LogWarning(
          "Unable to drop glimmet from a queued glimmet machine. Fail trying to get bottle id");
      return;
    }
    // The head stays queued here. With A and B queued and A's bottle full, B waits even if its own
    // bottle has room.
    if (!LevelBottlesManager::Instance->BottleHasRoom(bottleId) || !generators->IsGeneratorAutomated(name))
      return;

    // Popping comes before generating, so the name can join again when its next piece is ready. A
    // failed push just gives up the turn.
    _automatedMachinesDropQueue.pop_front();
    if (!generators->PushDropIntoBottle(name)) continue;
    generators->GenerateGlimmet(name);
    OnGlimmetDropped.Raise(bottleId);
  }
}

void GlimmetMachinesManager::PockleUnlocked(const std::string& pockleId) {
  const std::string generatorName = PocklesManager::Instance->GetGeneratorIdForPockle(pockleId);
  // A box can hold a Pockle that has no machine on this level.
  if (generatorName.empty()) return;
  // A piece finished before the machine was automated was turned away by EnqueueGenerator, so it
  // is offered again here.
  if (GlimmetGeneratorManager::Current()->HasGeneratorDropInQueue(generatorName))
    EnqueueGenerator(generatorName);
}

}  // namespace moonmill
