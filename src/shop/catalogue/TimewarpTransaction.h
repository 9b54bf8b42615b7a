#pragma once

#include "data/transactions/ITransaction.h"

namespace moonmill {

// Credits a span of production at once, and reports it as the custom result "points".
class TimewarpTransaction : public ITransaction {
 public:
  // Seconds.
  int32_t Amount = 0;
  bool IncludeManual = false;
  bool FillBottle = true;

  void Fields(engine::Archive& archive) override;
  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
  void SendTransactionEvent(const TransactionResultModel& result, const std::string& origin) override;

 private:
  double _amountGenerated = 0;
};

}  // namespace moonmill
