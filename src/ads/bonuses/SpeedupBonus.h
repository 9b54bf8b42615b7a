/*
 * Supplies the speed kind of multiplier bonus, and holds the two events that the base class raises
 * on applying and removing.
 */
#pragma once

#include "ads/bonuses/MultiplierBonus.h"
#include "engine/ui/Localization.h"

namespace moonmill {

// Makes every machine faster.
class SpeedupBonus : public MultiplierBonus {
 public:
  // For the production bonus too.
  static inline engine::Event<> OnSpeedBonusApplied;
  static inline engine::Event<> OnSpeedBonusRemoved;

  std::string GetTransactionDescription() const override {
    // Whole minutes, rounded down: 90 seconds give 1.
    return engine::Localization::Format("LootboxDialog_Speedup", _multiplier, _duration / 60);
  }
  std::string GetBonusResult() const override { return ""; }

 private:
  std::shared_ptr<GeneratorMultiplier> MakeModifier() const override {
    const auto modifier = std::make_shared<AllGeneratorTimeMultiplier>();
    // The base class gives both kinds the same id and group, so the tag tells them apart.
    modifier->Tag = "SpeedupBonus";
    return modifier;
  }
  std::string ResultKey() const override { return "speedup"; }
};

}  // namespace moonmill
