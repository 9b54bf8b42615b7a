#pragma once

#include "ads/bonuses/IAdBonus.h"
#include "core/modifiers/GeneratorMultipliers.h"

namespace moonmill {

// Multiplies every machine by "Multiplier" until it is removed; "Duration" is only for its description.
// Initialising it again while it is applied loses hold of the applied modifier.
class MultiplierBonus : public IAdBonus {
 public:
  void InitializeBonus(const AdConfiguration& adConfiguration) override;
  std::optional<TransactionResultModel> ApplyBonus(bool showReward) override;
  void RemoveBonus() override;
  std::string GetIconName() const override { return "speed"; }
  std::string GetBonusText() const override;

 protected:
  int32_t _multiplier = 0;
  int32_t _duration = 0;

 private:
  // With its tag set.
  virtual std::shared_ptr<GeneratorMultiplier> MakeModifier() const = 0;
  // What the reveal knows this kind by.
  virtual std::string ResultKey() const = 0;

  std::shared_ptr<GeneratorMultiplier> _multiplierModifier;
};

}  // namespace moonmill
