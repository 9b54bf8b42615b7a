/*
 * Pays with owned items, record by record, until the amount is met. `DeductCost` keeps what it
 * took in `_taken`, and `RevertDeductCost` adds those same records back, so a revert with no
 * deduction before it does nothing.
 */
#include "data/costs/ItemCost.h"

#include "data/player/PlayerManager.h"
#include "engine/text/Strings.h"

namespace moonmill {

void ItemCost::Fields(engine::Archive& archive) {
  archive("ItemName", ItemName);
  archive("Amount", Amount);
}

bool ItemCost::HasEnough() const { return PlayerManager::Instance->GetItemBalance(ItemName) >= Amount; }

void ItemCost::DeductCost(const std::string& origin, bool sendEvent) {
  PlayerItemList taken;
  int64_t need = Amount;
  for (PlayerItemModel& record : PlayerManager::Instance->GetPlayerItemsByName(ItemName)) {
    if (need <= 0) break;
    // Cuts the last record to the part still needed. For an amount of 5 and records of 3 and 4,
    // the list holds 3 and then 2, so `AmountRemaining` here means how many to consume.
    if (record.AmountRemaining > need) record.AmountRemaining = static_cast<int32_t>(need);
    need -= record.AmountRemaining;
    taken.push_back(std::move(record));
  }
  // Copied first, because the next line moves the list away.
  _taken = taken;
  PlayerManager::Instance->ConsumeItems(std::move(taken));
  if (sendEvent) TrackCostEvent(origin);
}

void ItemCost::RevertDeductCost() {
  if (_taken) PlayerManager::Instance->AddItems(*_taken, GameModeManager::CurrentGameMode(), false);
}

void ItemCost::PopulateTransactionEvent(TransactionEventModel& transactionEventModel) const {
  transactionEventModel.Sinks.push_back({ItemName, static_cast<double>(Amount), "Item"});
}

CostAmount ItemCost::GetCost() const { return Amount; }

std::string ItemCost::GetCostType() const { return "Item"; }

std::string ItemCost::ToString() const {
  return engine::Format("Item Cost :: Id: {0}  Amount: {1}", ItemName, Amount);
}

}  // namespace moonmill
