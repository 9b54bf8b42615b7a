#pragma once

#include "data/transactions/ITransaction.h"

namespace moonmill {

// Grants an idle resource, or with a negative amount takes it, and saves the idle state.
class ResourceTransaction : public ITransaction {
 public:
  std::string ResourceKey;
  double Amount = 0;

  ResourceTransaction() = default;
  ResourceTransaction(std::string resourceKey, double amount)
      : ResourceKey(std::move(resourceKey)), Amount(amount) {}

  void Fields(engine::Archive& archive) override;

  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;
};

}  // namespace moonmill
