#pragma once

#include "data/transactions/NoDuplicatedItemTransaction.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

// Grants through the game's own transactions, and a real-money purchase under the name of its item.
class GlimmetShopManager : public ShopManager {
 protected:
  std::unique_ptr<ItemTransaction> TransactionFor(std::shared_ptr<BaseItemModel> item) const override {
    if (item->Class == ItemClasses::NoDuplicatedLootbox)
      return std::make_unique<NoDuplicatedItemTransaction>(item, 1);
    return std::make_unique<GlimmetItemTransaction>(item, 1);
  }

  std::string StoreGrantOrigin(const BaseItemModel& item) const override { return item.ItemName; }
};

}  // namespace moonmill
