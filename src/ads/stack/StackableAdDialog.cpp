/*
 * Draws the state of the ad stack, which it reads afresh from AdBonusManager.
 * InitializeWatchStackableAdsDialog sets the fixed texts and pictures and makes this the current
 * `Dialog`. After that, RefreshStack redraws what depends on the count when an event arrives,
 * while RefreshContent redraws the bar and the time at intervals. GlimmetAdBonusManager uses
 * SuspendTransitions and ResumeTransitions around its reward reveals.
 */
#include "ads/stack/StackableAdDialog.h"

#include "ads/confirm/AdDialogButtons.h"
#include "ads/stack/GlimmetAdBonusManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void StackableAdDialog::Fields(engine::Archive& archive) {
  archive("WatchAdButton", WatchAdButton);
  archive("ButtonLabel", ButtonLabel);
  archive("TitleLabel", TitleLabel);
  archive("DescriptionLabel", DescriptionLabel);
  archive("TimeLabel", TimeLabel);
  archive("StackProgressBar", StackProgressBar);
  archive("StackProgressBarFillImage", StackProgressBarFillImage);
  archive("BarCompleteColor", BarCompleteColor);
  archive("BarIncompleteColor", BarIncompleteColor);
  archive("BannerImage", BannerImage);
  archive("CompleteTag", CompleteTag);
  archive("RewardGridItems", RewardGridItems);
  archive("ProgressBarValuesForEachReward", ProgressBarValuesForEachReward);
  archive("ProgressLabels", ProgressLabels);
  archive("DialogTween", DialogTween);
  archive("AdsFreeButton", AdsFreeButton);
  archive("ButtonsHLG", ButtonsHLG);
  archive.Action("AdsFreeButtonPressed", &StackableAdDialog::AdsFreeButtonPressed);
}

void StackableAdDialog::OnEnable() {
  AdBonusManager::OnAdStacked.Add(this, &StackableAdDialog::RefreshStack);
  GlimmetAdBonusManager::OnStackReset.Add(this, &StackableAdDialog::RefreshStack);
  // Ad removal may have been bought in a panel above.
  PanelsEvents::OnPanelShown.Add(this, &StackableAdDialog::RefreshStack);
  // Coming back from a reveal does not initialise the dialog again.
  if (Dialog != engine::Ref(this)) return;
  // Reached just by the dialog already made current. A first opening leaves this work to
  // InitializeWatchStackableAdsDialog.
  RefreshStack();
  SetTimeLabel();
  // OnDisable cancelled the pending refresh, so the cycle has to be started again.
  ScheduleRefresh();
}

void StackableAdDialog::OnDisable() {
  AdBonusManager::OnAdStacked.RemoveAll(this);
  GlimmetAdBonusManager::OnStackReset.RemoveAll(this);
  PanelsEvents::OnPanelShown.RemoveAll(this);
  // Stops the repeating refresh, which would otherwise go on rescheduling itself while the dialog
  // is disabled.
  CancelCalls(&StackableAdDialog::RefreshContent);
}

void StackableAdDialog::InitializeWatchStackableAdsDialog() {
  Dialog = this;
  // Restores the transition times if an earlier suspension was never ended.
  ResumeTransitions();
  // Sets the bar at its value without animation on opening; later refreshes animate it.
  SetProgressionBar(false);
  SetTimeLabel();
  SetHeadings();
  InitializeRewardGridItems();
  LoadIcon(BannerImage, "banner_speedUp");
  RefreshStack();
  ScheduleRefresh();
}

void StackableAdDialog::AdsFreeButtonPressed() { AdDialogButtons::OfferAdRemoval("panel_speedup_ad"); }

void StackableAdDialog::SuspendTransitions() {
  // A second suspension must not overwrite the stored times. After 0.3 and 0.2 have been saved and
  // set to 0, saving again would store 0 and 0, and the real values would be lost.
  if (!DialogTween || _suspendedDurations) return;
  _suspendedDurations =
      Durations{std::exchange(DialogTween->InDuration, 0), std::exchange(DialogTween->OutDuration, 0)};
}

void StackableAdDialog::ResumeTransitions() {
  // Takes the stored times out, so a repeated call does nothing.
  const auto durations = std::exchange(_suspendedDurations, std::nullopt);
  if (!durations) return;
  DialogTween->InDuration = durations->In;
  DialogTween->OutDuration = durations->Out;
}

void StackableAdDialog::ScheduleRefresh() {
  // Opening, enabling and the refresh itself all come through here; cancelling first keeps them
  // from running parallel cycles.
  CancelCalls(&StackableAdDialog::RefreshContent);
  CallAfter(UpdateTime, &StackableAdDialog::RefreshContent);
}

void StackableAdDialog::RefreshContent() {
  // The bar isn't part of RefreshStack, so a newly stacked video moves it at the next timed
  // refresh.
  SetProgressionBar(true);
  SetTimeLabel();
  ScheduleRefresh();
}

void StackableAdDialog::RefreshStack() {
  SetWatchButton();
  SetRewardLabels();
  SetCompleteTag();
  AdDialogButtons::RefreshNoAdsButton(AdsFreeButton);
  // Rebuilt last, after the button changes above.
  if (ButtonsHLG) ButtonsHLG->Rebuild();
}

void StackableAdDialog::SetProgressionBar(bool animate) {
  if (!StackProgressBar)
    return LogHelper::LogWarning("Unable to set progression bar. Null progression bar instance");
  if (ProgressBarValuesForEachReward.empty())
    return LogHelper::LogWarning("Unable to set progression bar. Null progression values in the inspector");
  const int count = AdBonusManager::Instance->GetAmountStackedAds();
  // The list is indexed by the number of videos watched, starting with none, so a stack of up to 3
  // needs 4 values. With 0, 0.25, 0.5 and 1, a count of 2 fills the bar to 0.5, and a count of 4
  // empties it and logs a warning.
  if (count < 0 || count >= std::ssize(ProgressBarValuesForEachReward)) {
    StackProgressBar->UpdateValues(0, 0);
    return LogHelper::LogWarning("Fail trying to update the progression value. Index out of range");
  }
  StackProgressBar->UpdateValues(ProgressBarValuesForEachReward[count], 1, animate);
  // Judged by the bar's own fill, not the count; 0.99 lets a value just short of full pass as
  // complete.
  const bool complete = StackProgressBar->BarFill->NormalizedValue() >= 0.99f;
  ImageExtension::SetColor(StackProgressBarFillImage, BarCompleteColor, BarIncompleteColor, complete);
}

void StackableAdDialog::SetTimeLabel() {
  if (!TimeLabel) return LogHelper::LogWarning("Unable to update the time label. Null inspector reference");
  const AdBonusManager& bonus = *AdBonusManager::Instance;
  // Returning here keeps the negative time of an expired bonus away from the formatter.
  if (!bonus.IsAdBonusActive())
    return TimeLabel->SetText(engine::Localization::Get("StackableAdDialog_ProgressBar_Empty"));
  const std::string timeLeft = FormatHelper::Instance->FormatTimer(bonus.GetBonusTimeRemaining());
  TimeLabel->SetText(engine::Localization::Format("StackableAdDialog_ProgressBar", timeLeft));
}

void StackableAdDialog::SetHeadings() {
  const auto set = [](engine::Ref<engine::Label> label, const char* key, const char* warning) {
    // Leaves just this helper, so one missing label doesn't keep the other from being set.
    if (!label) return LogHelper::LogWarning(warning);
    label->SetText(engine::Localization::Get(key));
  };
  set(TitleLabel, "Title_StackableAdDialog", "Unable to set title label. Null inspector reference");
  set(DescriptionLabel, "Description_StackableAdDialog",
      "Unable to set description label. Null inspector reference");
}

void StackableAdDialog::InitializeRewardGridItems() {
  int number = 0;
  for (const auto& item : RewardGridItems) {
    if (item) {
      // The number rises only for items that exist: with the second of three missing, the others
      // become 1 and 2, and the picture follows that number, not the position.
      item->Initialize(++number);
    } else {
      LogHelper::LogWarning("Unable to initialize reward grid item. Null reference in inspector");
    }
  }
}

void StackableAdDialog::SetWatchButton() {
  const bool canWatch = AdBonusManager::Instance->CanWatchMoreAds();
  // Only warns, because the button can still be enabled or disabled without its label.
  if (!ButtonLabel) LogHelper::LogWarning("Unable to set button label. Null inspector reference");
  AdDialogButtons::DressWatchButton(
      WatchAdButton, ButtonLabel,
      canWatch ? "GlimmetAdBonusDialog_WatchAdButton_Enable" : "GlimmetAdBonusDialog_WatchAdButton_Disable");
  if (!WatchAdButton) return LogHelper::LogWarning("Unable to set watch ad button. Null inspector reference");
  WatchAdButton->Interactable = canWatch;
}

void StackableAdDialog::SetRewardLabels() {
  constexpr const char* Watched = "<voffset=-9px><size=70><sprite name=check_green></size></voffset>";
  constexpr const char* ToWatch = "<voffset=-5px><size=60><sprite name=ads></size></voffset>";
  const int count = AdBonusManager::Instance->GetAmountStackedAds();
  for (int step = 0; step < std::ssize(ProgressLabels); ++step) {
    if (!ProgressLabels[step]) {
      LogHelper::LogWarning("Unable to set the reward labels. Null instance reference in the inspector");
      continue;
    }
    // These keys count from 0, unlike the grid pictures, which count from 1.
    const std::string reward =
        engine::Localization::Get(engine::Format("StackableAdDialog_RewardLabel_{0}", step));
    // With a count of 2, labels 0 and 1 get the check mark and the rest the video icon.
    ProgressLabels[step]->SetText((step < count ? Watched : ToWatch) + reward);
  }
}

void StackableAdDialog::SetCompleteTag() {
  if (!CompleteTag)
    return LogHelper::LogWarning("Unable to set the complete tag state. Null inspector reference");
  // Follows the count, not the time left, so the tag stays on until OnStackReset brings a refresh
  // with an emptied stack.
  CompleteTag->SetActive(!AdBonusManager::Instance->CanWatchMoreAds());
}

}  // namespace moonmill
