/*
 * Passes each operation on to the parts in list order. A deduction keeps the parts silent and
 * sends at most one event for the whole, filled with the sinks of every part.
 */
#include "data/costs/CompositeCost.h"

namespace moonmill {

void CompositeCost::Fields(engine::Archive& archive) {
  archive("Costs", Costs);
  // Drops entries that were read as null, since the other methods call through these pointers
  // without a test.
  if (archive.Reading()) std::erase(Costs, nullptr);
}

// An empty list has enough, because `all_of` over nothing is true.
bool CompositeCost::HasEnough() const { return std::ranges::all_of(Costs, &ICost::HasEnough); }

void CompositeCost::DeductCost(const std::string& origin, bool sendEvent) {
  for (const auto& cost : Costs) cost->DeductCost(origin, false);
  if (sendEvent) TrackCostEvent(origin);
}

void CompositeCost::RevertDeductCost() {
  for (const auto& cost : Costs) cost->RevertDeductCost();
}

void CompositeCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
  for (const auto& cost : Costs) cost->PopulateTransactionEvent(transactionEventModel);
}

CostAmount CompositeCost::GetCost() const { return Costs; }

std::string CompositeCost::GetCostType() const { return "Composite"; }

std::string CompositeCost::ToString() const {
  std::string text = "Composite Cost: \n";
  for (const auto& cost : Costs) text += cost->ToString() + "\n";
  return text;
}

}  // namespace moonmill
