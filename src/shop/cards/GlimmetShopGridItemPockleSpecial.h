#pragma once

#include "shop/cards/GlimmetShopGridItemSpecial.h"

namespace moonmill {

// The Pockle pack. Its first, fifth and sixth purchases are fixed packs, each charged at its own price.
class GlimmetShopGridItemPockleSpecial : public GlimmetShopGridItemSpecial {
 public:
  void DoPurchase() override;

 private:
  void HandleTransactionResult(const TransactionResultModel& result) override;
};

}  // namespace moonmill
