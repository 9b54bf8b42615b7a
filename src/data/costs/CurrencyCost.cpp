/*
 * Pays in one currency by changing the player's balance through `PlayerManager`. No record of a
 * deduction is kept: a revert adds the present `Amount` back, so key and amount must not change in
 * between.
 */
#include "data/costs/CurrencyCost.h"

#include "data/player/PlayerManager.h"
#include "engine/text/Strings.h"

namespace moonmill {

void CurrencyCost::Fields(engine::Archive& archive) {
  archive("CurrencyKey", CurrencyKey);
  archive("Amount", Amount);
}

bool CurrencyCost::HasEnough() const {
  // A balance equal to the price is enough: 50 pays for 50.
  return PlayerManager::Instance->GetCurrencyBalance(CurrencyKey) >= Amount;
}

void CurrencyCost::DeductCost(const std::string& origin, bool sendEvent) {
  // Negated as a double, which holds every int32 exactly; negating the lowest int32 directly would
  // overflow. An amount of 50 gives a change of -50.
  PlayerManager::Instance->ChangeCurrency(CurrencyKey, engine::ToInt32(-static_cast<double>(Amount)));
  if (sendEvent) TrackCostEvent(origin);
}

void CurrencyCost::RevertDeductCost() { PlayerManager::Instance->ChangeCurrency(CurrencyKey, Amount); }

void CurrencyCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
  transactionEventModel.Sinks.push_back({CurrencyKey, static_cast<double>(Amount), "Currency"});
}

CostAmount CurrencyCost::GetCost() const { return Amount; }

std::string CurrencyCost::GetCostType() const { return "Currency"; }

std::string CurrencyCost::ToString() const {
  return engine::Format("Currency Cost :: Key: {0}  Amount: {1}", CurrencyKey, Amount);
}

}  // namespace moonmill
