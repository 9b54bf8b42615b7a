#pragma once

#include "data/costs/ICost.h"

namespace moonmill {

// The price of a store product. It takes nothing: the shop runs the purchase.
class RealMoneyCost : public ICost {
 public:
  std::string GoogleSKU;
  std::string IosSKU;
  // Or "NonConsumable".
  std::string ProductType = "Consumable";
  // In hundredths of the currency unit.
  int32_t RealMoneyValue = 0;

  void Fields(engine::Archive& archive) override;

  bool IsIAP() const override { return true; }
  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
  CostAmount GetCost() const override;
  std::string GetCostType() const override;
  std::string ToString() const override;
};

}  // namespace moonmill
