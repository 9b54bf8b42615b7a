#pragma once

#include "progression/tasks/ITaskDescription.h"

namespace moonmill {

// A task about machines. The "Type" of its `Data` is "Any", "All" or "Specific"; the last goes with a
// "Generator".
class GeneratorTaskModel : public ITaskDescription {
 public:
  bool FillsRequirement(const std::string& generatorName) const {
    return Type() != "Specific" || generatorName == SpecificGenerator();
  }

 protected:
  std::string Type() const { return Data.GetOr("Type").ToText(); }
  std::string SpecificGenerator() const { return Data.GetOr("Generator").ToText(); }
  // The icon of an "Any" or "Specific" task.
  std::string IconWith(const std::string& prefix) const;
  // The machine's number on the floor, as an inline picture.
  std::string GeneratorTag() const;
  void CompleteIfReached();
};

// Counts first purchases. "All" and "Specific" include the machines that are owned already.
class UnlockGeneratorTaskModel : public TaskKind<UnlockGeneratorTaskModel, GeneratorTaskModel> {
 public:
  void InitializeTaskModel() override;
  std::string GetLocalizedDescription() const override;
  std::string GetIconName() const override {
    return Type() == "All" ? "unlock_generators" : IconWith("unlock_");
  }
  std::string GetInfoName() const override { return "quest_info_unlock_machine"; }
};

// Counts units, those owned already included.
class UpgradeGeneratorTaskModel : public TaskKind<UpgradeGeneratorTaskModel, GeneratorTaskModel> {
 public:
  void InitializeTaskModel() override;
  std::string GetLocalizedDescription() const override;
  std::string GetIconName() const override { return IconWith("upgrade_"); }
  std::string GetInfoName() const override { return "quest_info_upgrade_machine_spend_glimmets"; }
};

// Counts rank-ups from now on.
class RankUpGeneratorTaskModel : public TaskKind<RankUpGeneratorTaskModel, GeneratorTaskModel> {
 public:
  std::string GetLocalizedDescription() const override;
  std::string GetIconName() const override { return IconWith("rankup_"); }
  std::string GetInfoName() const override { return "quest_info_upgrade_machine_spend_glimmets"; }
};

}  // namespace moonmill
