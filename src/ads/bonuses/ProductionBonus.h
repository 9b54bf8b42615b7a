/*
 * Supplies the production kind of multiplier bonus: its modifier, key and description. Applying
 * and removing are left to the base class.
 */
#pragma once

#include "ads/bonuses/MultiplierBonus.h"
#include "engine/ui/Localization.h"

namespace moonmill {

// Raises the price of every piece.
class ProductionBonus : public MultiplierBonus {
 public:
  static constexpr const char* Tag = "ProductionBonus";

  std::string GetTransactionDescription() const override {
    // Whole hours, rounded down: 7200 seconds give 2, and 5400 give 1.
    return engine::Localization::Format("LootboxDialog_Production", _multiplier, _duration / 3600);
  }
  // Gives this offer the points banner and lets the pedlar be seen.
  std::string GetBonusResult() const override { return "points"; }

 private:
  std::shared_ptr<GeneratorMultiplier> MakeModifier() const override {
    const auto modifier = std::make_shared<AllGeneratorBonusMultiplier>();
    modifier->Tag = Tag;
    return modifier;
  }
  std::string ResultKey() const override { return "production"; }
};

}  // namespace moonmill
