#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shows the `GeneratorDialog`'s buy amount on the label beside it.
class PurchaseAmountLabel : public engine::Component {
 public:
  void UpdateLabel(int amount);

 private:
  void OnCreate() override { UpdateLabel(1); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
