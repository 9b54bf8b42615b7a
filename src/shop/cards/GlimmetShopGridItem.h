#pragma once

#include "shop/cards/ShopGridItem.h"

namespace moonmill {

struct ShopConfirmationDialogModel;

// The game's card: confirms a price in a dialog, and shows what was bought in the reveal panel. The top bar
// stands still from the purchase until the reveal is over or the purchase has failed.
class GlimmetShopGridItem : public ShopGridItem {
 public:
  static inline engine::Event<TransactionResultModel> OnShopGridItemPurchasedSuccessfully;

  std::vector<std::string> Tags;

  void InitializeShopGridItem(const ShopItemModel& itemModel) override;
  void DoPurchase() override;

 protected:
  virtual void CacheTags();
  virtual bool CheckForTag(const std::string& tag) const;
  virtual void HandleTransactionResult(const TransactionResultModel& result);
  virtual void ShowLootBoxDialog(const TransactionResultModel& result,
                                 const engine::Callback<>& closeCallback);

  void ShowConfirmationPopup() override;
  void ShowNotEnoughCurrency() override;
  void PurchaseSucceeded(const ShopItemModel& item, const TransactionResultModel& result) override;
  void PurchaseFailed(const ShopItemModel& item, const std::string& error) override;

  void BuyBehindSpinner(const std::string& origin);
  void BuyWithoutSpinner(const ShopItemModel& item, const std::string& origin);
  // The steps of a success that come before the reveal.
  void AnnouncePurchase(const ShopItemModel& item, const TransactionResultModel& result);
  // Reports the card's own price, if that is in a currency.
  void TrackChestOpened(const std::string& rewardType, const std::string& reason) const;
  // Whether buying the item could give anything at all.
  bool IsAnyItemLeftToPull() const;

 private:
  int32_t ReadTimeWarpSeconds() const;
  std::shared_ptr<ShopConfirmationDialogModel> DescribePurchase() const;
  void Confirm();
  void HideSpinner();

  // Nothing unless the card sells a time warp.
  std::optional<int32_t> _timeWarpSeconds;
  // The dialog's button outlasts its purchase by a moment, and must buy only once.
  bool _confirmed = false;
  bool _spinnerShown = false;
};

}  // namespace moonmill
