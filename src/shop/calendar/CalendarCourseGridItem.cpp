/*
 * Builds the day cards of one calendar course and handles the reward for completing it.
 * PopulateCourse keeps a copy of the course through TakeCourse, adds a card per day, and fills in
 * the completion labels if the layout has a place for them. After that, claims announced by
 * CalendarManager refresh the completion button, which works from the stored course.
 */
#include "shop/calendar/CalendarCourseGridItem.h"

#include "core/helpers/LogHelper.h"
#include "data/player/PlayerManager.h"
#include "data/transactions/CompositeTransaction.h"
#include "engine/text/Strings.h"
#include "shop/calendar/CalendarManager.h"
#include "shop/calendar/CalendarRewardGridItem.h"

namespace moonmill {
namespace {

// Of a composite, the last currency is the one that stays on the label.
void ShowCompletionCurrency(engine::Ref<engine::Label> label, const ITransaction* reward) {
  CalendarRewardGridItem::ShowCurrency(label, reward);
  if (const auto* composite = dynamic_cast<const CompositeTransaction*>(reward)) {
    for (const auto& part : composite->Transactions) CalendarRewardGridItem::ShowCurrency(label, part.get());
  }
}

}  // namespace

void CalendarCourseGridItem::Fields(engine::Archive& archive) {
  archive("LayoutGroup", LayoutGroup);
  archive("CalendarRewardGridItemPrefab", CalendarRewardGridItemPrefab);
  archive("CompletionRewardParent", CompletionRewardParent);
  archive("BaseCompletionRewardLabel", BaseCompletionRewardLabel);
  archive("VipCompletionRewardLabel", VipCompletionRewardLabel);
  archive("ClaimCompletionRewardBtn", ClaimCompletionRewardBtn);
  archive("ClaimCompletionRewardLabel", ClaimCompletionRewardLabel);
  archive.Action("ClaimCompletionReward", &CalendarCourseGridItem::ClaimCompletionReward);
}

void CalendarCourseGridItem::OnEnable() {
  CalendarManager::OnCalendarDayClaimed.Add(this, &CalendarCourseGridItem::RefreshCompletionButton);
  CalendarManager::OnCourseRewardClaimed.Add(this, &CalendarCourseGridItem::RefreshCompletionButton);
}

void CalendarCourseGridItem::OnDisable() {
  CalendarManager::OnCalendarDayClaimed.RemoveAll(this);
  CalendarManager::OnCourseRewardClaimed.RemoveAll(this);
}

void CalendarCourseGridItem::PopulateCourse(const CalendarCourseModel& courseModel, int32_t courseNumer) {
  if (!TakeCourse(courseModel, false)) return;
  for (int32_t day = 0; day < _course.CourseLenght(); ++day)
    AddDay(CalendarRewardGridItemPrefab, LayoutGroup->Object(), courseNumer, day);
  if (CompletionRewardParent) ShowCompletionRewards();
  // Comes last, so that the layout takes in all the cards just added.
  LayoutGroup->Rebuild();
}

bool CalendarCourseGridItem::TakeCourse(const CalendarCourseModel& courseModel, bool needsVipRewards) {
  // Stored before the checks, so `_course` is replaced even when this returns false.
  _course = courseModel;
  if (!LayoutGroup || !CalendarRewardGridItemPrefab) return false;
  const size_t vipRewards = _course.VipRewards ? _course.VipRewards->size() : 0;
  // Equal counts let AddDay use one day index for both lists. With seven base rewards, seven VIP
  // rewards pass, none pass unless the caller needs them, and five are refused with a warning. A
  // missing list counts as none.
  if (vipRewards == _course.BaseRewards.size() || (vipRewards == 0 && !needsVipRewards)) return true;
  LogHelper::LogWarning("Calendar Rewards are not even");
  return false;
}

engine::SceneObject& CalendarCourseGridItem::AddDay(const engine::Prefab& card, engine::SceneObject& parent,
                                                    int32_t courseNumer, int32_t day) const {
  // Days run on across courses, counted from 0: day 3 of course 2, at seven days each, is 2 * 7 +
  // 3 = 17, and its object is named "Day18". The product takes the earlier courses to be as long
  // as this one.
  const int32_t calendarDay = courseNumer * _course.CourseLenght() + day;
  const bool hasVip = _course.VipRewards && !_course.VipRewards->empty();
  const auto object = engine::Instantiate(card, parent);
  object->Name = engine::Format("Day{0}", calendarDay + 1);
  object->Get<CalendarRewardGridItem>()->PopulateCalendarGridItem(
      _course.BaseRewards[day], hasVip ? (*_course.VipRewards)[day] : nullptr, calendarDay);
  return *object;
}

void CalendarCourseGridItem::ShowCompletionRewards() {
  CompletionRewardParent->SetActive(_course.HasCompletionRewards());
  if (!_course.HasCompletionRewards()) return;
  ShowCompletionCurrency(BaseCompletionRewardLabel, _course.CompletionBaseRewards.get());
  ShowCompletionCurrency(VipCompletionRewardLabel, _course.CompletionVipRewards.get());
  if (VipCompletionRewardLabel && !_course.CompletionVipRewards)
    VipCompletionRewardLabel->Object().SetActive(false);
  // Sets the button's first state; later changes arrive through the events joined in OnEnable.
  RefreshCompletionButton();
}

void CalendarCourseGridItem::RefreshCompletionButton() {
  if (!ClaimCompletionRewardBtn) return;
  const CalendarManager& calendar = *CalendarManager::Instance;
  const bool claimed = calendar.IsCourseClaimed(_course.Id);
  // A course that is over without a claim shows "Reward Missed". The button stays visible but
  // inert in both finished states, is shown when the reward can be claimed, and is hidden
  // otherwise.
  const bool over = claimed || calendar.IsCourseCompleted(_course);
  ClaimCompletionRewardBtn->Object().SetActive(over || calendar.IsCourseClaimeable(_course));
  if (!over) return;
  ClaimCompletionRewardBtn->Interactable = false;
  if (ClaimCompletionRewardLabel)
    ClaimCompletionRewardLabel->SetText(claimed ? "Reward Claimed" : "Reward Missed");
}

void CalendarCourseGridItem::ClaimCompletionReward() {
  if (_course.CompletionBaseRewards) {
    _course.CompletionBaseRewards->ApplyTransaction(engine::Format("CalendarCourseReward_{0}", _course.Id),
                                                    true);
  }
  // Without the flag the VIP part is passed over, and the course is still reported as claimed
  // below. The two parts carry different transaction names, told apart by the "VIP_" prefix.
  if (_course.CompletionVipRewards && PlayerManager::Instance->GetFlag(CalendarRewardGridItem::VipFlag)) {
    _course.CompletionVipRewards->ApplyTransaction(engine::Format("VIP_CalendarCourseReward_{0}", _course.Id),
                                                   true);
  }
  CalendarManager::Instance->CourseRewardClaimed(_course.Id);
}

}  // namespace moonmill
