#pragma once

#include <variant>

#include "core/analytics/TransactionEventModel.h"
#include "engine/serial/Archive.h"

namespace moonmill {

class ICost;
using CostList = std::vector<std::shared_ptr<ICost>>;
// What a price shows: a count, an amount of a resource, a store's price text, or the parts of a composite.
using CostAmount = std::variant<std::monostate, int32_t, double, std::string, CostList>;

// A price, paid in the current game mode. Configuration names the kind by "$type".
class ICost {
 public:
  virtual ~ICost() = default;
  virtual void Fields(engine::Archive& archive) = 0;

  virtual bool IsIAP() const { return false; }
  virtual bool HasEnough() const = 0;
  // Does not ask `HasEnough`. The origin names what is bought, for analytics.
  virtual void DeductCost(const std::string& origin, bool sendEvent) = 0;
  // Gives back what the last `DeductCost` took.
  virtual void RevertDeductCost() = 0;
  // Appends this cost's sinks.
  virtual void PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const = 0;
  // Sends an event whose `TransactionType` is the name of the class.
  virtual void TrackCostEvent(const std::string& origin) const;
  virtual CostAmount GetCost() const = 0;
  virtual std::string GetCostType() const = 0;
  virtual std::string ToString() const = 0;
};

}  // namespace moonmill
