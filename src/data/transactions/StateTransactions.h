/*
 * Declares transactions that change a named counter or flag of the player instead of granting
 * anything.
 */
#pragma once

#include "data/transactions/ITransaction.h"

namespace moonmill {

class SetCounterTransaction : public ITransaction {
 public:
  std::string Key;
  int32_t Value = 0;
  // Adds `Value` instead of setting it.
  bool Increment = false;

  // Also archives the base field, so `IsReward` is kept along with the counter's own settings.
  void Fields(engine::Archive& archive) override;
  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
};

class SetFlagTransaction : public ITransaction {
 public:
  std::string Key;
  bool Value = false;

  void Fields(engine::Archive& archive) override;
  TransactionResultModel ApplyTransaction(const std::string& origin, bool sendTransactionEvent) override;
};

}  // namespace moonmill
