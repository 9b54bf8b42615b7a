/*
 * Describes generator tasks, and seeds the unlock and upgrade ones with what the player already
 * owns. The task's type picks the branch: "Any", "All" or "Specific", with empty text where a
 * method does not cover it. Seeding changes the task itself, and may complete it on the spot.
 */
#include "progression/tasktypes/GeneratorTaskModels.h"

#include "engine/ui/Localization.h"
#include "factory/generators/GlimmetGeneratorManager.h"

namespace moonmill {

std::string GeneratorTaskModel::IconWith(const std::string& prefix) const {
  if (Type() == "Any") return prefix + "generators";
  if (Type() != "Specific") return "";
  // The variants A to E of a machine share its icons.
  std::string machine = SpecificGenerator();
  // Drops these capitals wherever they stand, so "mixerB" becomes "mixer"; lower-case letters
  // stay.
  std::erase_if(machine, [](char letter) { return letter >= 'A' && letter <= 'E'; });
  return prefix + machine;
}

std::string GeneratorTaskModel::GeneratorTag() const {
  int index = 0;
  // A failed lookup counts as index 0. Tags start at 1, so index 2 gives generator_index_3.
  if (!GlimmetGeneratorManager::Current()->GetGeneratorCurrentIndex(SpecificGenerator(), index)) index = 0;
  return engine::Format("<sprite name=\"generator_index_{0}\">", index + 1);
}

void GeneratorTaskModel::CompleteIfReached() {
  // Adding 0 keeps Amount but runs the model's own completion check. TasksManager::UpdateProgress
  // would return early for a complete task.
  if (IsComplete()) UpdateProgress(0);
}

void UnlockGeneratorTaskModel::InitializeTaskModel() {
  if (!Data.Contains("Type")) return;
  const auto generators = GeneratorManager::Instance;
  // An "Any" task gets no head start here, so only later unlocks count.
  if (Type() == "All") {
    const GeneratorList all = generators->GetGenerators();
    // Replaces the configured goal: with 5 generators, 2 of them owned, and Amount at 0, the task
    // starts at 2 of 5.
    Objective = static_cast<double>(all.size());
    for (const auto& generator : all) {
      if (generators->GetGeneratorAmount(generator->Name) > 0) ++Amount;
    }
  } else if (Type() == "Specific") {
    Objective = 1;
    if (generators->GetGeneratorAmount(SpecificGenerator()) > 0) Amount = 1;
  }
  CompleteIfReached();
}

std::string UnlockGeneratorTaskModel::GetLocalizedDescription() const {
  if (Type() == "Any") return engine::Localization::Get("TaskDescription_UnlockGenerator_Any");
  if (Type() == "All") return engine::Localization::Get("TaskDescription_UnlockGenerator_All");
  if (Type() != "Specific") return "";
  return engine::Localization::Format("TaskDescription_UnlockGenerator_Specific", GeneratorTag());
}

void UpgradeGeneratorTaskModel::InitializeTaskModel() {
  if (!Data.Contains("Type")) return;
  const auto generators = GeneratorManager::Instance;
  if (Type() == "Specific") {
    // What is already owned counts: with 10 owned and a goal of 25, 15 more are needed, and with
    // 30 the task completes at once.
    Amount = generators->GetGeneratorAmount(SpecificGenerator());
  } else if (Type() == "Any") {
    Amount = 0;
    for (const auto& generator : generators->GetGenerators())
      Amount += generators->GetGeneratorAmount(generator->Name);
  }
  CompleteIfReached();
}

std::string UpgradeGeneratorTaskModel::GetLocalizedDescription() const {
  if (Type() == "Any") return engine::Localization::Get("TaskDescription_UpgradeGenerator_Any");
  if (Type() != "Specific") return "";
  return engine::Localization::Format("TaskDescription_UpgradeGenerator_Specific", GeneratorTag());
}

std::string RankUpGeneratorTaskModel::GetLocalizedDescription() const {
  if (Type() == "Any") return engine::Localization::Get("TaskDescription_RankUpGenerator_Any");
  if (Type() != "Specific") return "";
  // The generator's name doubles as its localization key.
  return engine::Localization::Format("TaskDescription_RankUpGenerator_Specific",
                                      engine::Localization::Get(SpecificGenerator()));
}

}  // namespace moonmill
