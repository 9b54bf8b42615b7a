#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shows a currency's balance on the `Label` beside it. Once it has begun, it keeps up even while disabled.
class CurrencyLabel : public engine::Component {
 public:
  std::string CurrencyKey;
  std::string NumberFormatterName = "default";

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Initialize();
  void BalanceChanged(const std::string& key, int change);
  void ShowBalance();
};

}  // namespace moonmill
