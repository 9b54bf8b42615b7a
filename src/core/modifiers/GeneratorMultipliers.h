/*
 * Defines six modifiers from two choices: every generator or named ones, and bonus, time or cost.
 * The two middle classes implement Apply and Undo once and ask a private virtual which table to
 * change, so a concrete type adds just that choice and its Clone.
 */
#pragma once

#include "core/modifiers/GameplayModifierModel.h"
#include "core/modifiers/GeneratorModifiersModel.h"

namespace moonmill {

// A modifier that folds `Multiplier` into tables of the `GeneratorModifiersModel`, if there is one.
class GeneratorMultiplier : public GameplayModifierModel {
 public:
  // A factor, so 1 changes nothing; within a group only the difference from 1 is added, 1.5 giving
  // 0.5. Tables keep no record of single modifiers, so this and Group must hold the same values at
  // Undo as at Apply.
  double Multiplier = 0;

  void Fields(engine::Archive& archive) override;
  double GetValue() const override { return Multiplier; }
};

class AllGeneratorMultiplier : public GeneratorMultiplier {
 public:
  void Apply() override;
  void Undo() override;

 private:
  // Returns a reference into the model, since Apply and Undo change the table in place.
  virtual MultiplierTable& Table(GeneratorModifiersModel& model) const = 0;
};

class SpecificGeneratorMultiplier : public GeneratorMultiplier {
 public:
  // Absent and empty both mean that nothing is changed, with a warning; neither stands for all
  // generators. Apply skips empty names.
  std::optional<std::vector<std::string>> GeneratorNames;

  void Fields(engine::Archive& archive) override;
  void Apply() override;
  void Undo() override;

 private:
  virtual MultiplierTablesByGenerator& Tables(GeneratorModifiersModel& model) const = 0;
  // The verb only fills in the warning text.
  bool HasNamesTo(std::string_view verb) const;
};

class AllGeneratorBonusMultiplier : public AllGeneratorMultiplier {
 public:
  // Copies through the concrete type, so the clone keeps its kind and all its fields. It is still
  // a separate object, and applying it counts in addition to the original.
  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<AllGeneratorBonusMultiplier>(*this);
  }

 private:
  MultiplierTable& Table(GeneratorModifiersModel& model) const override {
    return model.AllGeneratorBonusMultiplierByGroup;
  }
};

class AllGeneratorTimeMultiplier : public AllGeneratorMultiplier {
 public:
  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<AllGeneratorTimeMultiplier>(*this);
  }

 private:
  MultiplierTable& Table(GeneratorModifiersModel& model) const override {
    return model.AllGeneratorTimeMultiplierByGroup;
  }
};

class AllGeneratorCostMultiplier : public AllGeneratorMultiplier {
 public:
  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<AllGeneratorCostMultiplier>(*this);
  }

 private:
  MultiplierTable& Table(GeneratorModifiersModel& model) const override {
    return model.AllGeneratorCostMultiplierByGroup;
  }
};

class SpecificGeneratorBonusMultiplier : public SpecificGeneratorMultiplier {
 public:
  // The copy has its own GeneratorNames, so editing them leaves the source modifier alone.
  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<SpecificGeneratorBonusMultiplier>(*this);
  }

 private:
  MultiplierTablesByGenerator& Tables(GeneratorModifiersModel& model) const override {
    return model.SpecificGeneratorsBonusMultipliersByGroup;
  }
};

class SpecificGeneratorTimeMultiplier : public SpecificGeneratorMultiplier {
 public:
  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<SpecificGeneratorTimeMultiplier>(*this);
  }

 private:
  MultiplierTablesByGenerator& Tables(GeneratorModifiersModel& model) const override {
    return model.SpecificGeneratorsTimeMultipliersByGroup;
  }
};

class SpecificGeneratorCostMultiplier : public SpecificGeneratorMultiplier {
 public:
  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<SpecificGeneratorCostMultiplier>(*this);
  }

 private:
  MultiplierTablesByGenerator& Tables(GeneratorModifiersModel& model) const override {
    return model.SpecificGeneratorsCostMultipliersByGroup;
  }
};

}  // namespace moonmill
