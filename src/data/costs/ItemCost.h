/*
 * Declares a price in owned items that can undo its latest deduction, because it remembers the
 * records it took.
 */
#pragma once

#include "data/costs/ICost.h"
#include "data/player/PlayerItemModel.h"

namespace moonmill {

// A number of owned items, taken from the oldest records first.
class ItemCost : public ICost {
 public:
  std::string ItemName;
  // Counts items, not records: a single record can cover several.
  int32_t Amount = 0;

  ItemCost() = default;
  ItemCost(std::string itemName, int32_t amount) : ItemName(std::move(itemName)), Amount(amount) {}

  void Fields(engine::Archive& archive) override;

  bool HasEnough() const override;
  void DeductCost(const std::string& origin, bool sendEvent) override;
  void RevertDeductCost() override;
  void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const override;
  CostAmount GetCost() const override;
  std::string GetCostType() const override;
  std::string ToString() const override;

 private:
  // Empty until the first `DeductCost`; each later one replaces it, so only the latest deduction
  // can be given back.
  std::optional<PlayerItemList> _taken;
};

}  // namespace moonmill
