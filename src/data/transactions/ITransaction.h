#pragma once

#include "data/transactions/TransactionResultModel.h"

namespace moonmill {

// A grant or change in the current game mode. Configuration names the kind by "$type".
class ITransaction {
 public:
  // A reward does not charge the item's `Cost`.
  bool IsReward = false;

  virtual ~ITransaction() = default;
  virtual void Fields(engine::Archive& archive) { archive("IsReward", IsReward); }

  // The origin names what granted it, for analytics.
  virtual TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) = 0;
  virtual void SendTransactionEvent(const TransactionResultModel& /*result*/, const std::string& /*origin*/) {
  }
};

using TransactionList = std::vector<std::shared_ptr<ITransaction>>;

}  // namespace moonmill
