/*
 * Carries modifiers into the multiplier tables and back out. The base classes here do the work,
 * while the concrete types only pick the table through Table or Tables. Without a
 * GeneratorModifiersModel instance, applying and undoing do nothing.
 */
#include "core/modifiers/GeneratorMultipliers.h"

#include "core/helpers/LogHelper.h"
#include "engine/text/Strings.h"

namespace moonmill {

void GeneratorMultiplier::Fields(engine::Archive& archive) {
  GameplayModifierModel::Fields(archive);
  archive("Multiplier", Multiplier);
}

void AllGeneratorMultiplier::Apply() {
  if (const auto model = GeneratorModifiersModel::Instance) Table(*model).Apply(Group, Multiplier);
}

void AllGeneratorMultiplier::Undo() {
  const auto model = GeneratorModifiersModel::Instance;
  // Undo fails only for a named group that the table lacks, so an ungrouped modifier never causes
  // this warning.
  if (model && !Table(*model).Undo(Group, Multiplier)) {
    LogHelper::LogWarning("Trying to remove a GameplayModifier, but it doesn't seem to be added.");
  }
}

void SpecificGeneratorMultiplier::Fields(engine::Archive& archive) {
  GeneratorMultiplier::Fields(archive);
  archive("GeneratorNames", GeneratorNames);
}

void SpecificGeneratorMultiplier::Apply() {
  const auto model = GeneratorModifiersModel::Instance;
  if (!model || !HasNamesTo("apply")) return;
  for (const std::string& name : *GeneratorNames) {
    // A name that is listed twice is multiplied in twice.
    if (!name.empty()) Tables(*model)[name].Apply(Group, Multiplier);
  }
}

void SpecificGeneratorMultiplier::Undo() {
  const auto model = GeneratorModifiersModel::Instance;
  if (!model || !HasNamesTo("remove")) return;
  for (const std::string& name : *GeneratorNames) {
    // Find, unlike the indexing in Apply, leaves no new table behind for a generator that has
    // none; such a name is skipped silently.
    if (MultiplierTable* table = Tables(*model).Find(name)) table->Undo(Group, Multiplier);
  }
}

bool SpecificGeneratorMultiplier::HasNamesTo(std::string_view verb) const {
  if (GeneratorNames && !GeneratorNames->empty()) return true;
  LogHelper::LogWarning(
      engine::Format("Unable to {0} GameplayModifier '{1}'. {2} of generators names to apply modifier", verb,
                     engine::TypeName(typeid(*this)), GeneratorNames ? "Empty list" : "Null list"));
  return false;
}

}  // namespace moonmill
