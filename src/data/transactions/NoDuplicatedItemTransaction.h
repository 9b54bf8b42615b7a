#pragma once

#include "data/transactions/GlimmetItemTransaction.h"

namespace moonmill {

// Never draws an item that the player owns, and pays moon gems once nothing new is left.
class NoDuplicatedItemTransaction : public GlimmetItemTransaction {
 public:
  using GlimmetItemTransaction::GlimmetItemTransaction;

 protected:
  std::shared_ptr<DropableModel> PullFromDroptable(const DropableList& items) override;
};

}  // namespace moonmill
