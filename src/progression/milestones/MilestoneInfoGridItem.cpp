/*
 * Draws one row of the milestones list and handles its claim button. Refresh reads the claimed and
 * completed states once, and the setters it then calls derive the visible parts from them and from
 * further lookups in ProgressionManager. A successful claim tells the subscribers of OnClaimed,
 * redraws the row and opens the reveal of the reward.
 */
#include "progression/milestones/MilestoneInfoGridItem.h"

#include "data/errors/ErrorReportManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "progression/ProgressionManager.h"
#include "progression/milestones/MilestoneDisplay.h"
#include "shell/format/LocalizationExtension.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

void MilestoneInfoGridItem::Fields(engine::Archive& archive) {
  archive("RewardNameLabel", RewardNameLabel);
  archive("GoalDescriptionLabel", GoalDescriptionLabel);
  archive("ProgressLabel", ProgressLabel);
  archive("MilestoneIndex", MilestoneIndex);
  archive("BackgroundClaimed", BackgroundClaimed);
  archive("BackgroundNotClaimed", BackgroundNotClaimed);
  archive("Highlight", Highlight);
  archive("RewardImage", RewardImage);
  archive("ClaimedTextColor", ClaimedTextColor);
  archive("NotClaimedTextColor", NotClaimedTextColor);
  archive("ClaimButton", ClaimButton);
  archive("ClaimCheck", ClaimCheck);
  archive("ProgressLabelBackground", ProgressLabelBackground);
  archive("LeftArrowTransfrom", LeftArrowTransfrom);
  archive("RightArrowTransfrom", RightArrowTransfrom);
  archive.Action("ClaimMilestone", &MilestoneInfoGridItem::ClaimMilestone);
}

// The index and both flags must be stored before the setters run, since these take no arguments
// and read the fields. The flags are a snapshot: after progress changes elsewhere, the row stays
// as it was until the next Refresh.
void MilestoneInfoGridItem::Refresh(int milestoneIndex) {
  _milestoneIndex = milestoneIndex;
  _claimed = ProgressionManager::Instance->IsMilestoneClaimed(milestoneIndex);
  _completed = ProgressionManager::Instance->IsMilestoneComplete(milestoneIndex);
  SetSprite();
  SetArrowAnimation();
  SetClaimCheck();
  SetClaimButton();
  SetBackground();
  SetProgressLabel();
  SetRewardNameLabel();
  SetGoalDescriptionLabel();
  SetMilestoneIndexLabel();
}

// Checks completion by the flag of the last Refresh and leaves the final decision to
// ProgressionManager. An empty result ends the call without an event or a panel.
void MilestoneInfoGridItem::ClaimMilestone() {
  if (!_completed) return;
  const auto result = ProgressionManager::Instance->TryClaimMilestoneAtIndex(_milestoneIndex);
  if (!result) return;
  OnClaimed.Raise();
  // Reads the claimed flag anew, which swaps the claim button for the check mark before the reveal
  // panel is requested.
  Refresh(_milestoneIndex);
  GlimmetRevealPanel::Show(*result, PanelBehavior::KeepInStack);
}

// The number of completed milestones is also the zero-based index of the next one. With 2
// completed, the row with index 2, the third, is in progress.
bool MilestoneInfoGridItem::IsInProgress() const {
  return !_completed && _milestoneIndex == ProgressionManager::Instance->GetMilestonesCompletedInThisLevel();
}

void MilestoneInfoGridItem::SetSprite() { MilestoneDisplay::ShowReward(RewardImage, _milestoneIndex); }

void MilestoneInfoGridItem::SetArrowAnimation() {
  if (!IsInProgress()) {
    for (const engine::Tween& tween : _arrowTweens) tween.Kill();
    return;
  }
  // Refresh can run repeatedly on the same row, and a second pair of endless tweens on the same
  // arrows must not be added.
  if (!_arrowTweens.empty()) return;
  const auto nudge = [](engine::Ref<engine::SceneObject> arrow, float x) {
    return engine::JumpTo(arrow, {x, 0}, 0.5f, 1, 1.1f, engine::Space::Local)
        .Loops(engine::Tween::Forever, engine::Loop::Yoyo);
  };
  _arrowTweens = {nudge(LeftArrowTransfrom, -468), nudge(RightArrowTransfrom, 468)};
}

void MilestoneInfoGridItem::SetBackground() {
  BackgroundClaimed->SetActive(_completed);
  BackgroundNotClaimed->SetActive(!_completed);
  Highlight->SetActive(IsInProgress());
}

// The label and its background give way to the claim button, which uses the same condition, and
// come back once the milestone is claimed.
void MilestoneInfoGridItem::SetProgressLabel() {
  ProgressLabel->Object().SetActive(!CanBeClaimed());
  ProgressLabelBackground->SetActive(!CanBeClaimed());
  ProgressLabel->SetText(MilestoneDisplay::ProgressText(_milestoneIndex));
}

void MilestoneInfoGridItem::SetRewardNameLabel() {
  const auto reward = ProgressionManager::Instance->TryGetMilestoneReward(_milestoneIndex);
  // Without a reward, the label keeps its earlier text and colour.
  if (!reward) {
    ErrorReportManagerExtension::LogWarning(
        ErrorReportManager::Instance,
        "Unable to  set the reward name label. Fail trying to get the milestone reward");
    return;
  }
  RewardNameLabel->SetText(LocalizationExtension::GetMilestoneLocalization(reward.get()));
  RewardNameLabel->Color = TextColor();
}

void MilestoneInfoGridItem::SetGoalDescriptionLabel() {
  const int goal = ProgressionManager::Instance->GetTaskGoalForMilestone(_milestoneIndex);
  GoalDescriptionLabel->SetText(engine::Localization::Format("MilestoneInfoGridItem_Description", goal));
  GoalDescriptionLabel->Color = TextColor();
}

// Shown counting from one, so index 0 reads "1". The number is hidden once the milestone is
// claimed, when the check mark appears.
void MilestoneInfoGridItem::SetMilestoneIndexLabel() {
  MilestoneIndex->Object().SetActive(!_claimed);
  MilestoneIndex->SetText(std::to_string(_milestoneIndex + 1));
}

}  // namespace moonmill
