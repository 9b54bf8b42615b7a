/*
 * Binds a balance label to the currency named by CurrencyKey. Show is overridden so that count-up
 * steps are drawn, and stored, as whole units.
 */
#pragma once

#include <string>

#include "shell/hud/BalanceLabel.h"

namespace moonmill {

class GlimmetCurrencyLabel : public BalanceLabel {
 public:
  std::string CurrencyKey;

  void Fields(engine::Archive& archive) override;

  void InitializeLabel();
  virtual void UpdateLabel(const std::string& currencyKey, int32_t amount);

 private:
  void OnEnable() override;
  void OnDisable() override;

  double Balance() const override;
  void Show(double value) override;
};

}  // namespace moonmill
