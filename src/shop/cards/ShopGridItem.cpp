/*
 * Fills a shop card from its item and carries a press of the button through to a result. Purchase
 * checks the price and leads to DoPurchase, at once or by way of the confirmation hook; Buy then
 * passes the item to ShopManager, whose answer arrives in PurchaseSucceeded or PurchaseFailed.
 * Initialization must come first, because it sets the item, the price and the timer type that the
 * later steps read. Balance changes repaint the button for as long as the card lives.
 */
#include "shop/cards/ShopGridItem.h"

#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/widgets/ShownAmount.h"
#include "data/costs/ICost.h"
#include "data/items/ItemModels.h"
#include "data/items/ItemsManager.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Localization.h"
#include "progression/LoadIcon.h"
#include "shop/cards/ShopParts.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

namespace {

// A timer that each purchase starts. It only shows, and never stops the next one.
constexpr const char* OnActionTimer = "OnAction";

}  // namespace

void ShopGridItem::Fields(engine::Archive& archive) {
  archive("AnalyticsOrigin", AnalyticsOrigin);
  archive("NumberFormatterName", NumberFormatterName);
  archive("TitleLabel", TitleLabel);
  archive("AmountLabel", AmountLabel);
  archive("CostLabel", CostLabel);
  archive("BuyButton", BuyButton);
  archive("ItemImage", ItemImage);
  archive("Timer", Timer);
  archive("TimerLabel", TimerLabel);
  archive.Action("Purchase", &ShopGridItem::Purchase);
}

void ShopGridItem::InitializeShopGridItem(const ShopItemModel& itemModel) {
  _shopItemModel = itemModel;
  _baseItemModel = ItemsManager::Instance->GetItem(itemModel.ItemName);

  if (TitleLabel)
    TitleLabel->SetText(engine::Localization::Get(engine::Format("ShopItemTitle_{0}", itemModel.Id)));
  // The cast gives null for a missing item as well as for one that is no bundle, so only bundles
  // show an amount, taken from their first entry. The emptiness test must stay ahead of front(),
  // which is undefined on an empty vector.
  const auto bundle = std::dynamic_pointer_cast<BundleItemModel>(_baseItemModel);
  if (AmountLabel && bundle && !bundle->Items.empty() && bundle->Items.front()) {
    const std::string amount = ShownNumber(bundle->Items.front()->Amount, NumberFormatterName);
    AmountLabel->SetText(engine::Localization::Format("ShopItemAmount", amount));
  }
  if (CostLabel && _baseItemModel) CostLabel->SetText(ShownCost(_baseItemModel->Cost));
  LoadIcon(ItemImage, engine::Format("ShopIcon_{0}", itemModel.Id));
  InitializeTimer();
  // A card may be initialized many times, as the decoration box does at every refresh. Without
  // this removal each pass would add one more handler.
  PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this);
  PlayerEvents::OnCurrencyBalanceChanged.Add(this,
                                             [this](const std::string&, int32_t) { ShowAffordability(); });
  ShowAffordability();
}

// The handler holds a plain pointer to this card, so it must not outlive it.
void ShopGridItem::OnDestroy() { PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this); }

void ShopGridItem::ShowAffordability() {
  // A card from the pool may be filled before its button has found its image.
  const engine::Ref<engine::Image> image = BuyButton && !BuyButton->TargetImage
                                               ? BuyButton->Object().Get<engine::Image>()
                                           : BuyButton ? BuyButton->TargetImage
                                                       : nullptr;
  // A missing button leaves image null, so this test also protects the use of BuyButton after it.
  if (!image || !BuyButton->DisabledSprite) return;
  // Remembered once, before the first swap to the disabled sprite. Reading it later could store
  // the grey as the normal look, and the button would never recover.
  if (!_affordableSprite) _affordableSprite = image->Sprite;
  const std::shared_ptr<ICost> cost = _baseItemModel ? _baseItemModel->Cost : nullptr;
  // Real-money prices are left out, as no balance in the game says whether they can be paid.
  const bool tooDear = cost && !cost->IsIAP() && !cost->HasEnough();
  image->Sprite = tooDear ? BuyButton->DisabledSprite : _affordableSprite;
}

void ShopGridItem::InitializeTimer() {
  if (Timer) Timer->SetActive(false);
  const auto duration = ShopParts::ReadDuration(_shopItemModel.Data);
  // Without a readable duration the type stays empty, which also keeps Buy from stamping a timer.
  _timerType = duration ? _shopItemModel.Data.GetOr("TimerType").ToText() : "";
  if (_timerType != OnActionTimer) return;
  const int64_t stamped = PlayerManager::Instance->GetTimer(_shopItemModel.Id);
  // Zero stands for a timer that was never started, so no countdown is shown.
  if (stamped == 0) return;
  const int64_t started = TimeHelper::CountedFrom(_shopItemModel.Id, stamped);
  // A start of 1000 with a duration of 600 ends at 1600, and the countdown shows what is left
  // until then. The clamped addition keeps a huge duration from overflowing.
  const int64_t remaining =
      TimeHelper::GetTimeRemainingUntilEvent(engine::AddClamped(started, int64_t{*duration}));
  // A timer that ran out while the card was away ends here at once, so subclasses get the same
  // TimerEnded call as from a running label.
  if (remaining <= 0) return TimerEnded();
  ShowTimer(remaining);
}

void ShopGridItem::ShowTimer(int64_t timeRemaining) {
  if (Timer) Timer->SetActive(true);
  if (TimerLabel) TimerLabel->StartTimer(timeRemaining, {this, &ShopGridItem::TimerEnded});
}

void ShopGridItem::Purchase() {
  // An unknown item goes on to the manager, which reports it.
  const std::shared_ptr<ICost> cost = _baseItemModel ? _baseItemModel->Cost : nullptr;
  if (!cost) return DoPurchase();
  // Checked before the popup, so that the player isn't asked to confirm a price the balance cannot
  // meet.
  if (!cost->HasEnough()) return ShowNotEnoughCurrency();
  if (cost->IsIAP()) return DoPurchase();
  ShowConfirmationPopup();
}

void ShopGridItem::ShowNotEnoughCurrency() {
  LogHelper::LogWarning("Not enough currrency to purchase " + _shopItemModel.ItemName);
}

void ShopGridItem::Buy(const ShopItemModel& item, const std::string& origin) {
  // Both callbacks hold their own copy of the item. The card may have been filled with another by
  // the time the answer comes, and a caller may pass a local, as the Pockle card does with its
  // renamed pack.
  ShopManager::Instance->PurchaseShopItem(
      item, origin,
      {this, [this, item](const TransactionResultModel& result) { PurchaseSucceeded(item, result); }},
      {this, [this, item](const std::string& error) { PurchaseFailed(item, error); }});
  if (_timerType == OnActionTimer)
    PlayerManager::Instance->SetTimer(_shopItemModel.Id, TimeHelper::GetTimeInServer());
}

void ShopGridItem::PurchaseSucceeded(const ShopItemModel& item, const TransactionResultModel& result) {
  LogHelper::LogSdk("Successfully purchased shop item: " + result.ToString());
  SuccessfulPurchase(item, result);
}

void ShopGridItem::PurchaseFailed(const ShopItemModel& item, const std::string& error) {
  LogHelper::LogSdk(engine::Format("Error {0} when trying to purchase {1}", error, item.Id));
  UnsuccessfulPurchase(item, error);
}

}  // namespace moonmill
