/*
 * Declares a price in a single currency, which can be built in code or filled from configuration
 * through `Fields`.
 */
#pragma once

#include "data/costs/ICost.h"

namespace moonmill {

class CurrencyCost : public ICost {
 public:
  std::string CurrencyKey;
  // Written as a positive count, since `DeductCost` negates it itself.
  int32_t Amount = 0;

  // Starts with an empty key and a zero amount, for `Fields` to fill.
  CurrencyCost() = default;
  CurrencyCost(std::string currencyKey, int32_t amount)
      : CurrencyKey(std::move(currencyKey)), Amount(amount) {}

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
