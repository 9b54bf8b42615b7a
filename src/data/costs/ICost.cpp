/*
 * Builds the analytics event of a cost and lets the derived class add its sinks before it is sent.
 */
#include "data/costs/ICost.h"

#include "core/analytics/AnalyticsManager.h"

namespace moonmill {

void ICost::TrackCostEvent(const std::string& origin) const {
  // `typeid` on the object yields the derived class, as `ICost` is polymorphic.
  TransactionEventModel event{.TransactionType = engine::TypeName(typeid(*this)), .Origin = origin};
  PopulateTransactionEvent(event);
  AnalyticsManager::Instance->TrackTransactionEvent(event);
}

}  // namespace moonmill
