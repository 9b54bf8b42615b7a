/*
 * Applies a signed change to one idle resource, reports it to analytics on request and saves the
 * idle state. The returned result carries the same signed amount under the resource's key.
 */
#include "factory/idle/ResourceTransaction.h"

#include "core/analytics/AnalyticsManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"

namespace moonmill {

void ResourceTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("ResourceKey", ResourceKey);
  archive("Amount", Amount);
}

TransactionResultModel ResourceTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
  TransactionResultModel result;
  result.Resources[ResourceKey] = Amount;
  ResourceManager::Instance->ModifyResource(ResourceKey, Amount);
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  IdleUserManager::Instance->PersistUser();
  return result;
}

// Builds the event from the transaction's own fields, not from the result. The sign picks the
// side: 5 is listed under Sources, -5 under Sinks, and 0 also falls to Sinks.
void ResourceTransaction::SendTransactionEvent(const TransactionResultModel& /*result*/,
                                               const std::string& origin) {
  TransactionEventModel event;
  event.TransactionType = "ResourceTransaction";
  event.Origin = origin;
  (Amount > 0 ? event.Sources : event.Sinks).push_back({ResourceKey, Amount, "Resource"});
  AnalyticsManager::Instance->TrackTransactionEvent(event);
}

}  // namespace moonmill
