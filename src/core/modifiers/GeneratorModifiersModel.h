#pragma once

#include "core/modifiers/MultiplierTable.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// The tables that gameplay modifiers write and the production formulas read.
class GeneratorModifiersModel : public Singleton<GeneratorModifiersModel> {
 public:
  MultiplierTable AllGeneratorBonusMultiplierByGroup;
  MultiplierTable AllGeneratorTimeMultiplierByGroup;
  MultiplierTable AllGeneratorCostMultiplierByGroup;
  MultiplierTablesByGenerator SpecificGeneratorsBonusMultipliersByGroup;
  MultiplierTablesByGenerator SpecificGeneratorsTimeMultipliersByGroup;
  MultiplierTablesByGenerator SpecificGeneratorsCostMultipliersByGroup;
};

}  // namespace moonmill
