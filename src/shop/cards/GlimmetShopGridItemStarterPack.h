#pragma once

#include "shop/cards/GlimmetShopGridItem.h"

namespace moonmill {

// A pack that is sold once, for real money.
class GlimmetShopGridItemStarterPack : public GlimmetShopGridItem {
 public:
  // The catalogue item whose purchase ends the sale.
  std::string ShopItemId;
  engine::Ref<engine::SceneObject> PurchasedTag;

  void Fields(engine::Archive& archive) override;
  void InitializeShopGridItem(const ShopItemModel& itemModel) override;
  void DoPurchase() override { BuyBehindSpinner(AnalyticsOrigin); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleTransactionResult(const TransactionResultModel& result) override;
  void RefreshBuyButton();
};

}  // namespace moonmill
