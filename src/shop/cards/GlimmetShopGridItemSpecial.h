#pragma once

#include "shop/cards/GlimmetShopGridItem.h"
#include "shop/info/ShopInfoButton.h"

namespace moonmill {

// A box of Pockle cards, on sale for as long as it has something to give.
class GlimmetShopGridItemSpecial : public GlimmetShopGridItem {
 public:
  engine::Ref<moonmill::ShopInfoButton> ShopInfoButton;
  engine::Ref<engine::SceneObject> TopChoiceTag;
  engine::Ref<engine::SceneObject> PurchasedTag;

  void Fields(engine::Archive& archive) override;
  void InitializeShopGridItem(const ShopItemModel& itemModel) override;
  void DoPurchase() override { BuyBehindSpinner(_shopItemModel.Id); }

 protected:
  void PurchaseSucceeded(const ShopItemModel& item, const TransactionResultModel& result) override;

 private:
  void Refresh();
};

}  // namespace moonmill
