/*
 * Declares a card whose look and item both follow from tutorial progress, worked out afresh at
 * each refresh.
 */
#pragma once

#include "shop/cards/GlimmetShopGridItem.h"
#include "shop/info/ShopInfoButton.h"

namespace moonmill {

// The decoration box: locked until the decorations tutorial, during which it sells that tutorial's own pack.
class ShopDecorationLootboxGridItem : public GlimmetShopGridItem {
 public:
  // Ftue and Active can both be bought, but from different catalogue items; Locked shows the
  // ordinary pack without a button.
  enum class HowToShow { Locked, Ftue, Active };

  engine::Ref<engine::SceneObject> LockedTag;
  engine::Ref<engine::SceneObject> PurchasedTag;
  engine::Ref<moonmill::ShopInfoButton> ShopInfoButton;

  void Fields(engine::Archive& archive) override;
  void InitializeShopGridItem(const ShopItemModel& itemModel) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleTransactionResult(const TransactionResultModel& result) override;
  void ShowLootBoxDialog(const TransactionResultModel& result,
                         const engine::Callback<>& closeCallback) override;
  static HowToShow CurrentState();
  void Refresh();

  // Set by the first InitializeShopGridItem and not cleared here; until then, enabling the card or
  // starting a tutorial stage doesn't refresh it.
  bool _initialized = false;
};

}  // namespace moonmill
