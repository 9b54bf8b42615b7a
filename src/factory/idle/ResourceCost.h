#pragma once

#include "data/costs/ICost.h"

namespace moonmill {

// A price in an idle resource. Paying it, or paying it back, saves the idle state.
class ResourceCost : public ICost {
 public:
  std::string ResourceKey;
  double Amount = 0;

  ResourceCost() = default;
  ResourceCost(std::string resourceKey, double amount)
      : ResourceKey(std::move(resourceKey)), Amount(amount) {}

  void Fields(engine::Archive& archive) override;

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
  CostAmount GetCost() const override { return Amount; }
  std::string GetCostType() const override { return "Resource"; }
  std::string ToString() const override;
};

}  // namespace moonmill
