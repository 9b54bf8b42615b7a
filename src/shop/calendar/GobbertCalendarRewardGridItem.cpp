/*
 * Draws a day as claimed, locked or open, and pays it with a reveal panel. The base class calls
 * the two overrides, when the card is filled and when its button is tapped; both the first drawing
 * and the claimed state go through ShowState. The VIP reward is neither shown nor paid here, and
 * no day is recorded as missed, since IsDayMissed is not asked.
 */
#include "shop/calendar/GobbertCalendarRewardGridItem.h"

#include "engine/ui/Localization.h"
#include "progression/LoadIcon.h"
#include "shell/hud/TopHud.h"
#include "shop/calendar/CalendarManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {
namespace {

constexpr int32_t GildedCalendarDay = 2;

}  // namespace

void GobbertCalendarRewardGridItem::Fields(engine::Archive& archive) {
  CalendarRewardGridItem::Fields(archive);
  archive("LockedIcon", LockedIcon);
  archive("ClaimedIcon", ClaimedIcon);
  archive("RewardIcon", RewardIcon);
  archive("RewardBackground", RewardBackground);
  archive("Border", Border);
  archive("ClaimedStatusLabel", ClaimedStatusLabel);
  archive("DayLabel", DayLabel);
}

void GobbertCalendarRewardGridItem::PopulateRewardsFields() {
  // Days count from 0 but are shown from 1: day 0 reads as 1 and takes both its text and its icon
  // from calendar_day_1.
  const int32_t number = _calendarDay + 1;
  const std::string key = engine::Format("calendar_day_{0}", number);
  if (DayLabel)
    DayLabel->SetText(engine::Format("{0} {1}", engine::Localization::Get("calendarDay_Title"), number));
  if (BaseRewardLabel) BaseRewardLabel->SetText(engine::Localization::Get(key));
  LoadIcon(RewardIcon, key);
  if (_calendarDay == GildedCalendarDay) LoadIcon(RewardBackground, "calendar_prize_gold");

  const CalendarManager& calendar = *CalendarManager::Instance;
  ShowState(calendar.IsDayClaimed(_calendarDay), _calendarDay > calendar.ActiveDay);
}

void GobbertCalendarRewardGridItem::ClaimReward() {
  TopHud::Instance->DisableAllAutoUpdate();
  // Stays empty without a base reward; the day is then still recorded and the panel shown.
  TransactionResultModel result;
  if (_baseReward)
    result = _baseReward->ApplyTransaction(engine::Format("calendar_reward_{0}", _calendarDay), true);
  // Recorded with the grant, so that neither a second tap nor a quit during the reveal pays the day again.
  CalendarManager::Instance->RewardClaimed(_calendarDay);
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack,
                           {this, &GobbertCalendarRewardGridItem::ShowAsClaimed});
}

void GobbertCalendarRewardGridItem::ShowState(bool claimed, bool locked) {
  if (ClaimedIcon) ClaimedIcon->SetActive(claimed);
  if (LockedIcon) LockedIcon->SetActive(locked);
  if (Border) Border->SetActive(!claimed && !locked);
  if (ClaimedStatusLabel) {
    ClaimedStatusLabel->SetText(
        engine::Localization::Get(claimed ? "calendarCollected_Label" : "calendarCollect_Label"));
  }
  if (!ClaimRewardButton) return;
  ClaimRewardButton->Interactable = !claimed;
  // The parent goes, not just the button, so whatever shares it is hidden on a locked day too.
  ClaimRewardButton->Object().Parent()->SetActive(!locked);
}

}  // namespace moonmill
