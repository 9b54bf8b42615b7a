#pragma once

#include "ads/bonuses/IAdBonus.h"
#include "engine/ui/Localization.h"

namespace moonmill {

// Only describes a Pockle level; the Pockle's own card grants it.
class PockleUpgradeAdBonus : public IAdBonus {
 public:
  void InitializeBonus(const AdConfiguration&) override {}
  std::optional<TransactionResultModel> ApplyBonus(bool) override { return std::nullopt; }
  std::string GetIconName() const override { return "pockle"; }
  std::string GetBonusText() const override { return engine::Localization::Get("PockleUpgradeBonusText"); }
  std::string GetBonusResult() const override { return "Pockle"; }
};

}  // namespace moonmill
