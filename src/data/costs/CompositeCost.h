#pragma once

#include "data/costs/ICost.h"

namespace moonmill {

// Several costs together. Each is asked alone, so two of them must not draw on one balance.
class CompositeCost : public ICost {
 public:
  CostList Costs;

  void Fields(engine::Archive& archive) override;

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
  CostAmount GetCost() const override;
  std::string GetCostType() const override;
  std::string ToString() const override;
};

}  // namespace moonmill
