#pragma once

#include "shop/cards/ShopGridItem.h"

namespace moonmill {

// The base of the panels that sell one item, once, for real money. While open, such a panel reveals any
// real-money purchase, so its card must be a plain `ShopGridItem`, which reveals none.
class OneTimeOfferDialog : public engine::Component {
 public:
  // Also the name of the catalogue item.
  std::string ShopItemId;
  engine::Ref<ShopGridItem> ShopItem;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Label> BuyLabel;

  void Fields(engine::Archive& archive) override;
  void DoPurchase();

 protected:
  void OnStart() override { ResolveItem(); }
  // Sets the card up; only the first call does anything.
  void ResolveItem();
  void RefreshBuyButton();
  void Track(const std::string& eventName) const;
  virtual int32_t ReportedPrice() const = 0;
  virtual void RevealPurchase(const std::string& itemName, const TransactionResultModel& result) = 0;

  // Null when the shop does not know the id.
  std::shared_ptr<BaseItemModel> _item;
  std::string _origin;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _resolved = false;
};

}  // namespace moonmill
