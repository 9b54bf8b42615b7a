/*
 * Stands for a store price among the other costs without touching a balance: it is always
 * affordable, and deducting or reverting changes nothing the player owns. Its real work is to
 * supply an analytics event and the localized price text, which it asks of `ShopManager`.
 */
#include "data/costs/RealMoneyCost.h"

#include "engine/text/Strings.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

void RealMoneyCost::Fields(engine::Archive& archive) {
  archive("GoogleSKU", GoogleSKU);
  archive("IosSKU", IosSKU);
  archive("ProductType", ProductType);
  archive("RealMoneyValue", RealMoneyValue);
}

bool RealMoneyCost::HasEnough() const { return true; }

void RealMoneyCost::DeductCost(const std::string& origin, bool sendEvent) {
  if (sendEvent) TrackCostEvent(origin);
}

void RealMoneyCost::RevertDeductCost() {}

void RealMoneyCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
  // The amount is 0, so the event marks a real-money purchase without its sum.
  transactionEventModel.Sinks.push_back({"RM", 0, "RM"});
}

CostAmount RealMoneyCost::GetCost() const {
  // While there is no shop, or it has no price for the product, the result is the empty
  // alternative, so whoever shows a price must handle `std::monostate`.
  const auto price =
      ShopManager::Instance ? ShopManager::Instance->GetLocalizedPrice(GoogleSKU) : std::nullopt;
  return price ? CostAmount(*price) : CostAmount();
}

std::string RealMoneyCost::GetCostType() const { return "RealMoney"; }

std::string RealMoneyCost::ToString() const {
  return engine::Format("Real Money Cost :: GoogleSKU: {0}  IosSKU: {1}", GoogleSKU, IosSKU);
}

}  // namespace moonmill
