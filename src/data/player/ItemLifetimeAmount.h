#pragma once

#include "core/helpers/Constants.h"
#include "core/prerequisites/ComparisonHelper.h"
#include "core/prerequisites/IPrerequisite.h"

namespace moonmill {

// Compares how many of an item the player has ever received with `Amount`.
class ItemLifetimeAmount : public IPrerequisite {
 public:
  std::string ItemName;
  int32_t Amount = 0;
  std::string Comparison = ComparisonConstants::EQ;
  // Accepted from configuration; the count is always that of the current mode.
  std::string GameMode = GameModeConstants::NONE;

  void Fields(engine::Archive& archive) override;
  bool Check() const override;
};

}  // namespace moonmill
