/*
 * Narrows the configured generators to those of the current level and answers questions about
 * them: their drops, their custom integers, their places and the machines that stand for them.
 * Configuration and progression are read afresh on each request, while index, bottle id,
 * orientation and machine come from maps that are filled as the machines are placed, so those
 * lookups find nothing before that. The drop table is a third source, built on first use and then
 * kept. A failed lookup gives a default, an empty value or false, often with a log entry, and
 * requests to a machine are passed on only once it has been found.
 */
#include "factory/generators/GlimmetGeneratorManager.h"

#include <algorithm>

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "engine/serial/NumberText.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GeneratorsModel.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/machines/Drop.h"
#include "factory/machines/GlimmetGenerator.h"
#include "progression/ProgressionManager.h"
#include "progression/ProgressionModel.h"
#include "workers/PocklesManager.h"

namespace moonmill {

namespace {

// False for an empty name, with the warning.
bool IsNamed(const std::string& generatorName, std::string_view warning) {
  if (generatorName.empty()) LogHelper::LogWarning(warning);
  return !generatorName.empty();
}

}  // namespace

// Starts from the base list and erases what the level doesn't name, so the result keeps
// configuration order, not the order of `level->Generators`. Positions in this list are the place
// indices used when the machines are placed. Without a current level the list is empty.
GeneratorList GlimmetGeneratorManager::GetGenerators() const {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level) return {};
  GeneratorList generators = GeneratorManager::GetGenerators();
  std::erase_if(generators, [&](const auto& generator) {
    return std::ranges::count(level->Generators, generator->Name) == 0;
  });
  return generators;
}

// Goes by the level's own order, unlike `GetGenerators`. `LoadNeededThings` grants this generator
// to a player who doesn't own it yet.
std::string GlimmetGeneratorManager::GetFirstGeneratorName() const {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  return level && !level->Generators.empty() ? level->Generators.front() : "";
}

std::string GlimmetGeneratorManager::GetFirstPockleName() const {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level) return "";
  // The Pockles are grouped by generator, so the entry of the first generator is searched, and its
  // first Pockle is the answer. No entry and an entry without Pockles both give an empty name.
  const auto entry =
      std::ranges::find(level->Pockles, GetFirstGeneratorName(), &ProgressionGeneratorPockles::GeneratorId);
  return entry == level->Pockles.end() || entry->Pockles.empty() ? "" : entry->Pockles.front();
}

// With five generators of which the first three are owned, `lastOwned` is 2: index 0 gives the
// third, index 2 the first, and index 3 gives place -1 and so an empty name. A negative index
// counts forward instead: -1 gives the fourth, which isn't owned yet.
std::string GlimmetGeneratorManager::GetGeneratorUnlockedInPosition(int index) const {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level) return "";
  const int count = static_cast<int>(level->Generators.size());
  int lastOwned = count - 1;
  while (lastOwned >= 0 && GetGeneratorAmount(level->Generators[lastOwned]) <= 0) --lastOwned;
  const int place = lastOwned - index;
  // `place < count` matters only for a negative index, which can point past the end of the list.
  return lastOwned >= 0 && place >= 0 && place < count ? level->Generators[place] : "";
}

// Gives an empty list, not an error, both when there is no Pockle manager and when that manager
// has nothing for the generator.
std::vector<std::string> GlimmetGeneratorManager::PockleIdsOf(const std::string& generatorName) const {
  std::vector<std::string> ids;
  if (!PocklesManager::Instance) return ids;
  if (const auto pockles = PocklesManager::Instance->GetPocklesForGenerator(generatorName)) {
    for (const auto& pockle : *pockles) ids.push_back(pockle->Id);
  }
  return ids;
}

// Replaces the whole table with one for the generators of the current level. A generator without
// "Drops" gets no entry, while one whose "Drops" can't be read gets an empty list;
// `GetDropForGenerator` warns only about the first kind.
void GlimmetGeneratorManager::InitializeGeneratorRanks() {
  _generatorDropsPerRank.emplace();
  for (const auto& generator : GetGenerators()) {
    if (const engine::Value* drops = generator->CustomData.Find("Drops")) {
      (*_generatorDropsPerRank)[generator->Name] =
          JsonHelper::DesarializeObject<std::vector<std::string>>(drops->ToText())
              .value_or(std::vector<std::string>());
    }
  }
}

std::string GlimmetGeneratorManager::GetDropForGenerator(const GeneratorItemModel& generatorItemModel,
                                                         int rank) {
  // The table is built once and isn't renewed by later calls; only another call of
  // `InitializeGeneratorRanks` does that.
  if (!_generatorDropsPerRank) InitializeGeneratorRanks();
  const auto* drops = _generatorDropsPerRank->Find(generatorItemModel.Name);
  if (!drops) LogHelper::LogWarning("Drop not found for generator " + generatorItemModel.Name);
  // With three drops, ranks 0 to 2 pick their own, while rank 3 or -1 gives `Drop::DefaultName`.
  return drops && rank >= 0 && rank < std::ssize(*drops) ? (*drops)[rank] : Drop::DefaultName;
}

std::string GlimmetGeneratorManager::GetDropForGenerator(const GeneratorItemModel& generatorItemModel) {
  return GetDropForGenerator(generatorItemModel, GetCurrentRank(generatorItemModel));
}

std::string GlimmetGeneratorManager::GetDropForGenerator(const std::string& generatorName) {
  // An unknown generator gives the default drop here, without reaching the rank table.
  const auto generator = GetGeneratorByName(generatorName);
  return generator ? GetDropForGenerator(*generator) : Drop::DefaultName;
}

bool GlimmetGeneratorManager::GetGeneratorRageAmount(const std::string& generatorName,
                                                     int& rageAmount) const {
  return GetCustomInteger(generatorName, "RageAmount", "rage amount", rageAmount);
}

bool GlimmetGeneratorManager::GetGeneratorRageTime(const std::string& generatorName, int& rageTime) const {
  return GetCustomInteger(generatorName, "RageTime", "rage time", rageTime);
}

bool GlimmetGeneratorManager::GetGeneratorBottleCapacityValue(const std::string& generatorName,
                                                              int& capacityValue) const {
  return GetCustomInteger(generatorName, "BottleCapacity", "bottle capacity", capacityValue);
}

// Shared by the three getters above; `key` selects the entry and `what` only words the messages. A
// missing key is an ordinary case and returns false without a log entry, whereas text that is no
// integer is logged as an error.
bool GlimmetGeneratorManager::GetCustomInteger(const std::string& generatorName, const std::string& key,
                                               const std::string& what, int& value) const {
  // Set before the first return, so the caller reads 0 after each failure. A configured 0 also
  // gives 0, but with a true result.
  value = 0;
  // The joined message is a temporary that lives until the whole condition has been evaluated, so
  // `IsNamed` can take it as a view, but must not keep it.
  if (!IsNamed(generatorName, "Unable to get generator " + what + " value. Null or empty generator name"))
    return false;
  const auto generator = GetGeneratorByName(generatorName);
  if (!generator) {
    LogHelper::LogWarning("Unable to get '" + generatorName + "' generator " + what +
                          " value. Generator item model not found");
    return false;
  }
  const engine::Value* entry = generator->CustomData.Find(key);
  if (!entry) return false;
  const auto parsed = engine::ParseInt32(entry->ToText());
  if (!parsed) LogHelper::LogError("The " + what + " of '" + generatorName + "' is not an integer");
  value = parsed.value_or(0);
  return parsed.has_value();
}

void GlimmetGeneratorManager::OfferRageValues(const std::string& generatorName, bool forceUpdate) const {
  int amount = 0, time = 0;
  // Both values must be present; with only one of them, the meter keeps what it had.
  if (GetGeneratorRageAmount(generatorName, amount) && GetGeneratorRageTime(generatorName, time)) {
    Rage::Instance->SetRageAmount(amount, time, forceUpdate);
  }
}

// Index 0 is a valid place, so go by the result, not by the number, to tell whether the generator
// is known. Generators that haven't been bought are known too, because `InstantiateGenerators`
// caches the index before it looks at the amount.
bool GlimmetGeneratorManager::GetGeneratorCurrentIndex(const std::string& generatorName, int& index) const {
  index = _cachedIndexForEachGenerator.GetOr(generatorName);
  if (!IsNamed(generatorName, "Unable to get generator current index. Null or empty generator name"))
    return false;
  if (_cachedIndexForEachGenerator.Contains(generatorName)) return true;
  LogHelper::LogWarning("Unable to get generator current index. Generator '" + generatorName + "' not found");
  return false;
}

// Unlike the index, the bottle id is cached only when the machine is placed, so a generator
// further down the floor has an index but no bottle id yet.
bool GlimmetGeneratorManager::GetGeneratorCurrentBottleId(const std::string& generatorName,
                                                          std::string& bottleId) const {
  bottleId = _cachedBottleIdForEachGenerator.GetOr(generatorName);
  if (!IsNamed(generatorName, "Unable to get generator current bottle id. Null or empty generator name"))
    return false;
  if (_cachedBottleIdForEachGenerator.Contains(generatorName)) return true;
  LogHelper::LogWarning("Unable to get generator current bottle id. Generator '" + generatorName +
                        "' not found");
  return false;
}

bool GlimmetGeneratorManager::IsLeftOriented(const std::string& element) const {
  return _cachedElementOrientation.GetOr(element, true);
}

bool GlimmetGeneratorManager::IsGeneratorAutomated(const std::string& generatorId) const {
  if (!IsNamed(generatorId,
               "Unable to check if the generator is automated. Null or empty generator id. Return false as "
               "default"))
    return false;
  // This lookup can create the user's entry for a configured generator, so the question may add to
  // the idle state although the method is const.
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(generatorId);
  if (!state)
    LogHelper::LogWarning("Unable to check if the '" + generatorId +
                          "' generator is automated. Null generator user model. Return false as default");
  // Automated means that the output needn't wait to be collected. An unknown state counts as not
  // automated.
  return state && !state->WaitForCollection;
}

// Empty for a generator whose machine hasn't been placed; the callers below test for that before
// using it.
engine::Ref<GlimmetGenerator> GlimmetGeneratorManager::GetInstantiatedGlimmetGenerator(
    const std::string& generatorName) const {
  return _machines.GetOr(generatorName);
}

bool GlimmetGeneratorManager::HasGeneratorDropInQueue(const std::string& generatorName) const {
  // An empty name is only logged here. The lookup still runs, and the result is false when no
  // machine is stored under that name.
  if (generatorName.empty())
    LogHelper::LogWarning(
        "Unable to check if the generator has a drop in queue. Null or empty generator name. Return false as "
        "default");
  const auto machine = GetInstantiatedGlimmetGenerator(generatorName);
  return machine && machine->HasDropInQueue();
}

bool GlimmetGeneratorManager::PushDropIntoBottle(const std::string& generatorName) {
  if (!IsNamed(generatorName, "Unable to push drop into the bottle. Null or empty generator name"))
    return false;
  const auto machine = GetInstantiatedGlimmetGenerator(generatorName);
  if (!machine)
    LogHelper::LogWarning("Unable to push drop into the bottle. Null '" + generatorName +
                          "' glimmet generator instance");
  // True needs both a placed machine and its own consent, so false can also mean that the machine
  // declined the push.
  return machine && machine->PushDropIntoBottle();
}

bool GlimmetGeneratorManager::GenerateGlimmet(const std::string& generatorName) {
  if (!IsNamed(generatorName, "Unable to generate glimmet. Null or empty generator name")) return false;
  const auto machine = GetInstantiatedGlimmetGenerator(generatorName);
  if (!machine) {
    LogHelper::LogWarning("Unable to generate glimmet. Null '" + generatorName +
                          "' glimmet generator instance");
    return false;
  }
  // True tells that the machine was found and asked; the outcome of the request isn't passed on.
  machine->GenerateGlimmet();
  return true;
}

}  // namespace moonmill
