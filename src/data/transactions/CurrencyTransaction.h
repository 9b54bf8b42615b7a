#pragma once

#include "core/analytics/TransactionEventModel.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {

class CurrencyTransaction : public ITransaction {
 public:
  std::string CurrencyKey;
  // May be negative.
  int32_t Amount = 0;

  CurrencyTransaction() = default;
  CurrencyTransaction(std::string currencyKey, int32_t amount, bool isReward = false);
  void Fields(engine::Archive& archive) override;

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;

  // A gain is a source of the event; anything else is a sink.
  static void AddToEvent(TransactionEventModel& event, const std::string& currencyKey, int32_t amount);
};

}  // namespace moonmill
