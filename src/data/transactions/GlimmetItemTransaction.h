#pragma once

#include "data/transactions/ItemTransaction.h"

namespace moonmill {

// The item grant of every reward in the game. It counts lifetime amounts, never draws an entry that could
// give nothing, and opens nested no-duplicate lootboxes by their own rule.
class GlimmetItemTransaction : public ItemTransaction {
 public:
  using ItemTransaction::ItemTransaction;

 protected:
  TransactionResultModel ApplyBaseItem(const BaseItemModel& baseItem, int32_t amount) override;
  std::shared_ptr<DropableModel> PullFromDroptable(const DropableList& items) override;
  std::unique_ptr<ItemTransaction> RewardFor(const DropableItemModel& entry) const override;
};

}  // namespace moonmill
