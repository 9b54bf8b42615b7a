#pragma once

#include "core/widgets/InGameNotificationDot.h"
#include "shop/cards/GlimmetShopGridItem.h"

namespace moonmill {

// The gift that can be claimed once in each calendar day of the server clock.
class GlimmetShopGridItemFreeDaily : public GlimmetShopGridItem {
 public:
  engine::Ref<InGameNotificationDot> NotificationDot;
  // Shown when the gift has nothing left to give.
  engine::Ref<engine::SceneObject> PurchasedTag;

  void Fields(engine::Archive& archive) override;
  void InitializeShopGridItem(const ShopItemModel& itemModel) override;
  void DoPurchase() override { BuyWithoutSpinner(_shopItemModel, AnalyticsOrigin); }
  bool ShouldBeActiveToBuy() const;

 private:
  void OnEnable() override;
  void TimerEnded() override { Refresh(); }
  void PurchaseSucceeded(const ShopItemModel& item, const TransactionResultModel& result) override;
  void ShowLootBoxDialog(const TransactionResultModel& result,
                         const engine::Callback<>& closeCallback) override;
  void Refresh();
  std::string ClaimTimerKey() const { return "ShopItemFreeDaily_LastTimePurchased_" + _shopItemModel.Id; }
};

}  // namespace moonmill
