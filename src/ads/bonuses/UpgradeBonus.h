/*
 * Holds an amount of upgrade currency, set on initialising and read when the bonus is described or
 * paid.
 */
#pragma once

#include "ads/bonuses/IAdBonus.h"

namespace moonmill {

// Pays "Amount" of the upgrade currency.
class UpgradeBonus : public IAdBonus {
 public:
  void InitializeBonus(const AdConfiguration& adConfiguration) override {
    adConfiguration.Read("Amount", _potionsAmount);
  }
  std::optional<TransactionResultModel> ApplyBonus(bool showReward) override;
  std::string GetIconName() const override { return "upgrade"; }
  std::string GetBonusText() const override;
  // Chooses the "ad_hoc_upgrade" banner; the pedlar's container shows only for "points".
  std::string GetBonusResult() const override { return "upgrade"; }

 private:
  int32_t _potionsAmount = 0;
};

}  // namespace moonmill
