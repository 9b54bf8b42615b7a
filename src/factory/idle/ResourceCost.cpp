/*
 * Prices something in one idle resource by handing the check, the payment and the refund to
 * ResourceManager, and saving through IdleUserManager after each change of balance.
 */
#include "factory/idle/ResourceCost.h"

#include "engine/text/Strings.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"

namespace moonmill {

void ResourceCost::Fields(engine::Archive& archive) {
  archive("ResourceKey", ResourceKey);
  archive("Amount", Amount);
}

bool ResourceCost::HasEnough() const { return ResourceManager::Instance->HasEnough(ResourceKey, Amount); }

// Does not check the balance, so HasEnough has to be asked first: paying 50 out of 30 leaves -20.
// The save comes before the optional event.
void ResourceCost::DeductCost(const std::string& origin, bool sendEvent) {
  ResourceManager::Instance->ModifyResource(ResourceKey, -Amount);
  IdleUserManager::Instance->PersistUser();
  if (sendEvent) TrackCostEvent(origin);
}

// Adds back the same Amount, without a tracking event.
void ResourceCost::RevertDeductCost() {
  ResourceManager::Instance->ModifyResource(ResourceKey, Amount);
  IdleUserManager::Instance->PersistUser();
}

void ResourceCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
  transactionEventModel.Sinks.push_back({ResourceKey, Amount, GetCostType()});
}

std::string ResourceCost::ToString() const {
  return engine::Format("Resource Cost :: Key: {0}  Amount: {1}", ResourceKey, Amount);
}

}  // namespace moonmill
