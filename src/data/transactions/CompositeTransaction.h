#pragma once

#include "data/transactions/ITransaction.h"

namespace moonmill {

// Applies several transactions. Their results stay apart, in `CustomResult` under "0", "1" and so on.
class CompositeTransaction : public ITransaction {
 public:
  TransactionList Transactions;

  void Fields(engine::Archive& archive) override;
  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
};

}  // namespace moonmill
