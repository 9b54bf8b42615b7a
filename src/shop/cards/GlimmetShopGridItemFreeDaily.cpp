/*
 * Shows a gift that opens again when the server date changes, and stores the time of each claim. A
 * claim goes through DoPurchase to PurchaseSucceeded, which starts the reveal, stamps the timer
 * named by ClaimTimerKey and then refreshes the card. Refresh compares that stamp with the server
 * clock, and also runs when items are added, when a reveal closes and when the countdown ends.
 */
#include "shop/cards/GlimmetShopGridItemFreeDaily.h"

#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"
#include "shop/cards/ShopParts.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "shop/screen/GlimmetShopDialog.h"

namespace moonmill {

void GlimmetShopGridItemFreeDaily::Fields(engine::Archive& archive) {
  GlimmetShopGridItem::Fields(archive);
  archive("NotificationDot", NotificationDot);
  archive("PurchasedTag", PurchasedTag);
}

void GlimmetShopGridItemFreeDaily::InitializeShopGridItem(const ShopItemModel& itemModel) {
  PlayerManager::OnItemsAdded.Add(this, &GlimmetShopGridItemFreeDaily::Refresh);
  GlimmetRevealPanel::OnRevealClosed.Add(this, &GlimmetShopGridItemFreeDaily::Refresh);
  GlimmetShopGridItem::InitializeShopGridItem(itemModel);
  // Refresh reads the card's own item, through ClaimTimerKey among others, so it has to follow the
  // base call.
  Refresh();
  GlimmetShopDialog::Instance->SetFreeDailyShopGridItem(this);
}

void GlimmetShopGridItemFreeDaily::OnEnable() {
  if (NotificationDot) NotificationDot->CheckIfShouldShowNotification();
}

// Compares calendar dates, not elapsed hours. A claim at 23:59 on Monday opens the gift again at
// 00:01 on Tuesday, while one at 00:01 on Monday keeps it closed until midnight. Server dates
// equal to or earlier than the claim's count as already claimed.
bool GlimmetShopGridItemFreeDaily::ShouldBeActiveToBuy() const {
  const int64_t claimed =
      TimeHelper::CountedFrom(ClaimTimerKey(), PlayerManager::Instance->GetTimer(ClaimTimerKey()));
  return TimeHelper::FromUnixTime(TimeHelper::GetTimeInServer()).Date() >
         TimeHelper::FromUnixTime(claimed).Date();
}

// Exactly one of three parts is asked to show: the button when something is left and today's claim
// is open, the tag when nothing is left, the timer otherwise.
void GlimmetShopGridItemFreeDaily::Refresh() {
  const bool anythingLeft = IsAnyItemLeftToPull();
  const bool claimable = ShouldBeActiveToBuy();
  ShopParts::ShowButton(BuyButton, anythingLeft && claimable,
                        "Unable to refresh buy button. Null inspector reference");
  ShopParts::Show(PurchasedTag, !anythingLeft,
                  "Unable to refresh the purchased tag game object. Null inspector reference");
  const bool waiting = anythingLeft && !claimable;
  ShopParts::Show(Timer, waiting, "Unable to refresh timer. Null inspector reference");
  // The end of this countdown calls Refresh again through TimerEnded, which brings the button back
  // once the date has moved on.
  if (waiting) ShowTimer(ShopParts::SecondsToMidnight());
}

void GlimmetShopGridItemFreeDaily::PurchaseSucceeded(const ShopItemModel& item,
                                                     const TransactionResultModel& result) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): the announcement waits until the claim is stored.
  ShopGridItem::PurchaseSucceeded(item, result);
  TrackChestOpened("mixed", "daily_gift");
  HandleTransactionResult(result);
  // Must be written before the Refresh below, which would otherwise still find the gift claimable
  // and show the button again.
  PlayerManager::Instance->SetTimer(ClaimTimerKey(), TimeHelper::GetTimeInServer());
  Refresh();
  OnShopGridItemPurchasedSuccessfully.Raise(result);
}

void GlimmetShopGridItemFreeDaily::ShowLootBoxDialog(const TransactionResultModel& result,
                                                     const engine::Callback<>& closeCallback) {
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack, closeCallback, {},
                           {{"pockle", GlimmetRevealPanel::FreeBoxAnimationName}});
}

}  // namespace moonmill
