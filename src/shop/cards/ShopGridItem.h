#pragma once

#include "core/widgets/TimerLabel.h"
#include "data/items/BaseItemModel.h"
#include "data/transactions/TransactionResultModel.h"
#include "engine/Kernel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/catalogue/ShopModel.h"

namespace moonmill {

// The card of one shop item: shows it, and buys it. Each of its labels and pictures may be left out.
class ShopGridItem : public engine::Component {
 public:
  // Where its purchases are reported to come from.
  std::string AnalyticsOrigin;
  std::string NumberFormatterName = "default";
  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::Label> AmountLabel;
  engine::Ref<engine::Label> CostLabel;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::SceneObject> Timer;
  engine::Ref<moonmill::TimerLabel> TimerLabel;

  engine::Callback<ShopItemModel, TransactionResultModel> SuccessfulPurchase;
  engine::Callback<ShopItemModel, std::string> UnsuccessfulPurchase;

  void Fields(engine::Archive& archive) override;

  virtual void InitializeShopGridItem(const ShopItemModel& itemModel);
  // What is free or costs real money is bought at once; a price in the game's currencies is confirmed first.
  virtual void Purchase();
  virtual void DoPurchase() { Buy(_shopItemModel, AnalyticsOrigin); }
  void OnDestroy() override;

 protected:
  virtual void TimerEnded() {}
  virtual void ShowTimer(int64_t timeRemaining);
  virtual void ShowConfirmationPopup() { DoPurchase(); }
  virtual void ShowNotEnoughCurrency();

  // Ends in one of the next two, whose overrides call these.
  void Buy(const ShopItemModel& item, const std::string& origin);
  virtual void PurchaseSucceeded(const ShopItemModel& item, const TransactionResultModel& result);
  virtual void PurchaseFailed(const ShopItemModel& item, const std::string& error);

  ShopItemModel _shopItemModel;
  // Null when the catalogue lacks the item.
  std::shared_ptr<BaseItemModel> _baseItemModel;

 private:
  void InitializeTimer();
  // A price that the balance cannot pay shows on the button's grey; the button still answers, with a word.
  void ShowAffordability();

  std::string _timerType;
  engine::Sprite _affordableSprite;
};

}  // namespace moonmill
