/*
 * Runs the listed transactions in order and files each result under its position. One that reports
 * an error does not stop the next, and its error stays inside its own result.
 */
#include "data/transactions/CompositeTransaction.h"

namespace moonmill {

void CompositeTransaction::Fields(engine::Archive& archive) {
  ITransaction::Fields(archive);
  archive("Transactions", Transactions);
}

TransactionResultModel CompositeTransaction::ApplyTransaction(const std::string& origin,
                                                              bool sendTransactionEvent) {
  TransactionResultModel result;
  for (size_t i = 0; i < Transactions.size(); ++i) {
    // A null entry is skipped but keeps its number: with a null in the middle of three, the
    // results are "0" and "2".
    if (!Transactions[i]) continue;
    result.CustomResult[std::to_string(i)] = std::make_shared<TransactionResultModel>(
        Transactions[i]->ApplyTransaction(origin, sendTransactionEvent));
  }
  return result;
}

}  // namespace moonmill
