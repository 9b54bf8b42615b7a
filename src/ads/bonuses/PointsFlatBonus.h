#pragma once

#include "ads/bonuses/IAdBonus.h"

namespace moonmill {

// Pays "Amount" points.
class PointsFlatBonus : public IAdBonus {
 public:
  void InitializeBonus(const AdConfiguration& adConfiguration) override {
    adConfiguration.Read("Amount", _pointsAmount);
  }
  std::optional<TransactionResultModel> ApplyBonus(bool showReward) override;
  std::string GetIconName() const override { return "points"; }
  std::string GetBonusText() const override;
  std::string GetBonusResult() const override { return "points"; }

 protected:
  virtual void Credit();

  // What the text and the result report.
  double _pointsAmount = 0;
};

}  // namespace moonmill
