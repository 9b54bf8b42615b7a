#pragma once

#include <string>

#include "shell/hud/BalanceLabel.h"

namespace moonmill {

class GlimmetResourceLabel : public BalanceLabel {
 public:
  std::string ResourceKey;

  void Fields(engine::Archive& archive) override;

  void CheckLoader(const std::string& loader);
  // Shows "points" at once; another resource shows from its first change on.
  void InitializeLabel();
  virtual void UpdateLabel(const std::string& resourceKey, double amount);

 private:
  void OnEnable() override;
  void OnDisable() override;

  double Balance() const override;
};

}  // namespace moonmill
