/*
 * Writes a counter or a flag to the player's data and echoes the given value under its key.
 * Neither kind sends an analytics event, whatever the caller asks for.
 */
#include "data/transactions/StateTransactions.h"

#include "data/player/PlayerManager.h"

namespace moonmill {

void SetCounterTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("Key", Key);
  archive("Value", Value);
  archive("Increment", Increment);
}

TransactionResultModel SetCounterTransaction::ApplyTransaction(const std::string& /*origin*/,
                                                               bool /*sendTransactionEvent*/) {
  PlayerManager::Instance->SetCounter(Key, Value, GameModeManager::CurrentGameMode(), Increment);
  // Holds the transaction's own `Value`, not the counter's total: an increment of 5 reports 5.
  return {.CustomResult = {{Key, engine::Value(Value)}}};
}

void SetFlagTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("Key", Key);
  archive("Value", Value);
}

TransactionResultModel SetFlagTransaction::ApplyTransaction(const std::string& /*origin*/,
                                                            bool /*sendTransactionEvent*/) {
  // Unlike the counter, the flag is set without naming a game mode.
  PlayerManager::Instance->SetFlag(Key, Value);
  return {.CustomResult = {{Key, engine::Value(Value)}}};
}

}  // namespace moonmill
