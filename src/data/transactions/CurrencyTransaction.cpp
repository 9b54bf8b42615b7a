/*
 * Changes one currency balance by a signed amount and reports that change as the result. When
 * asked, it also sends an analytics event, using the same source-or-sink rule that item grants use
 * for their currencies.
 */
#include "data/transactions/CurrencyTransaction.h"

#include "core/analytics/AnalyticsManager.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

CurrencyTransaction::CurrencyTransaction(std::string currencyKey, int32_t amount, bool isReward)
    : CurrencyKey(std::move(currencyKey)), Amount(amount) {
  IsReward = isReward;
}

void CurrencyTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("CurrencyKey", CurrencyKey);
  archive("Amount", Amount);
}

// The result holds the requested `Amount`, not the new balance, and is not read back from the
// player's data.
TransactionResultModel CurrencyTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
  TransactionResultModel result{.Currencies = {{CurrencyKey, Amount}}};
  if (sendTransactionEvent) SendTransactionEvent(result, origin);
  PlayerManager::Instance->ChangeCurrency(CurrencyKey, Amount);
  return result;
}

void CurrencyTransaction::SendTransactionEvent(const TransactionResultModel& /*result*/,
                                               const std::string& origin) {
  // Built from the transaction's own fields, which is why the result is not needed here.
  TransactionEventModel event{.TransactionType = "CurrencyTransaction", .Origin = origin};
  AddToEvent(event, CurrencyKey, Amount);
  AnalyticsManager::Instance->TrackTransactionEvent(event);
}

// The sign is kept in the entry: 50 becomes a source of 50, and -50 a sink of -50. Zero also lands
// among the sinks.
void CurrencyTransaction::AddToEvent(TransactionEventModel& event, const std::string& currencyKey,
                                     int32_t amount) {
  (amount > 0 ? event.Sources : event.Sinks)
      .push_back({currencyKey, static_cast<double>(amount), "Currency"});
}

}  // namespace moonmill
