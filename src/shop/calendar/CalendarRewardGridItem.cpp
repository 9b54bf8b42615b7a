/*
 * Shows one day's rewards and pays them out at a tap. PopulateCalendarGridItem stores the day and
 * its rewards, has the virtual PopulateRewardsFields draw them and ties the button to the virtual
 * ClaimReward. A claim goes to CalendarManager, whose event comes back through DayClaimed to each
 * enabled card, and the card with that day marks itself as claimed.
 */
#include "shop/calendar/CalendarRewardGridItem.h"

#include "data/player/PlayerManager.h"
#include "data/transactions/CurrencyTransaction.h"
#include "engine/text/Strings.h"
#include "shop/calendar/CalendarManager.h"

namespace moonmill {

void CalendarRewardGridItem::Fields(engine::Archive& archive) {
  archive("ClaimRewardButton", ClaimRewardButton);
  archive("BaseRewardLabel", BaseRewardLabel);
  archive("VipRewardLabel", VipRewardLabel);
  archive("ClaimedOverlay", ClaimedOverlay);
  archive("MissedOverlay", MissedOverlay);
}

void CalendarRewardGridItem::OnEnable() {
  CalendarManager::OnCalendarDayClaimed.Add(this, &CalendarRewardGridItem::DayClaimed);
}

void CalendarRewardGridItem::OnDisable() { CalendarManager::OnCalendarDayClaimed.RemoveAll(this); }

void CalendarRewardGridItem::PopulateCalendarGridItem(std::shared_ptr<ITransaction> baseReward,
                                                      std::shared_ptr<ITransaction> vipReward,
                                                      int32_t calendarDay) {
  _baseReward = std::move(baseReward);
  _vipReward = std::move(vipReward);
  _calendarDay = calendarDay;
  PopulateRewardsFields();
  if (!ClaimRewardButton) return;
  // A card may be filled more than once; without the removal one tap would run ClaimReward twice.
  ClaimRewardButton->OnClick.RemoveAll(this);
  ClaimRewardButton->OnClick.Add(this, &CalendarRewardGridItem::ClaimReward);
}

void CalendarRewardGridItem::ShowCurrency(engine::Ref<engine::Label> label, const ITransaction* reward) {
  // The cast yields null for a null reward too, so a missing reward also leaves the text alone.
  const auto* currency = dynamic_cast<const CurrencyTransaction*>(reward);
  if (label && currency)
    label->SetText(engine::Format("<sprite name=\"{0}\">{1}", currency->CurrencyKey, currency->Amount));
}

void CalendarRewardGridItem::PopulateRewardsFields() {
  CalendarManager& calendar = *CalendarManager::Instance;
  // Read before IsDayMissed, which may complete the calendar and thereby clear the claims.
  const bool claimed = calendar.IsDayClaimed(_calendarDay);
  ClaimedOverlay->SetActive(claimed);
  MissedOverlay->SetActive(calendar.IsDayMissed(_calendarDay));
  ClaimRewardButton->Interactable = _calendarDay == calendar.ActiveDay && !claimed;
  ShowCurrency(BaseRewardLabel, _baseReward.get());
  ShowCurrency(VipRewardLabel, _vipReward.get());
  // Only a missing VIP reward hides the label; one that is no currency leaves it as it is.
  if (VipRewardLabel && !_vipReward) VipRewardLabel->Object().SetActive(false);
}

void CalendarRewardGridItem::ClaimReward() {
  // The day counts from 0 here: the first day is paid as CalendarReward_0.
  if (_baseReward) _baseReward->ApplyTransaction(engine::Format("CalendarReward_{0}", _calendarDay), true);
  if (_vipReward && PlayerManager::Instance->GetFlag(VipFlag)) {
    _vipReward->ApplyTransaction(engine::Format("VIP_CalendarReward_{0}", _calendarDay), true);
  }
  CalendarManager::Instance->RewardClaimed(_calendarDay);
}

void CalendarRewardGridItem::DayClaimed(int32_t day) {
  if (day == _calendarDay) ShowAsClaimed();
}

void CalendarRewardGridItem::ShowAsClaimed() {
  if (ClaimedOverlay) ClaimedOverlay->SetActive(true);
  if (ClaimRewardButton) ClaimRewardButton->Interactable = false;
}

}  // namespace moonmill
