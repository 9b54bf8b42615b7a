/*
 * Declares a row that is bound to a milestone by Refresh and can be refilled with another index at
 * any time. The private flags hold the state as of that call, and the small inline helpers derive
 * button, check mark and text colour from them.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// One milestone in the milestones dialog.
class MilestoneInfoGridItem : public engine::Component {
 public:
  // A row's button has claimed its milestone.
  static inline engine::Event<> OnClaimed;

  engine::Ref<engine::Label> RewardNameLabel;
  engine::Ref<engine::Label> GoalDescriptionLabel;
  engine::Ref<engine::Label> ProgressLabel;
  engine::Ref<engine::Label> MilestoneIndex;
  engine::Ref<engine::SceneObject> BackgroundClaimed;
  engine::Ref<engine::SceneObject> BackgroundNotClaimed;
  engine::Ref<engine::SceneObject> Highlight;
  engine::Ref<engine::Image> RewardImage;
  engine::Color ClaimedTextColor;
  engine::Color NotClaimedTextColor;
  engine::Ref<engine::SceneObject> ClaimButton;
  engine::Ref<engine::SceneObject> ClaimCheck;
  engine::Ref<engine::SceneObject> ProgressLabelBackground;
  engine::Ref<engine::SceneObject> LeftArrowTransfrom;
  engine::Ref<engine::SceneObject> RightArrowTransfrom;

  void Fields(engine::Archive& archive) override;

  // Takes a zero-based index. Call it before relying on ClaimMilestone, which does nothing while
  // _completed has its initial value of false.
  void Refresh(int milestoneIndex);
  void SetActive(bool value) { Object().SetActive(value); }
  // Tells the row's own switch, as set by SetActive.
  bool IsActive() const { return Object().ActiveSelf(); }
  void ClaimMilestone();

 private:
  void SetSprite();
  void SetArrowAnimation();
  void SetClaimCheck() { ClaimCheck->SetActive(_claimed); }
  void SetClaimButton() { ClaimButton->SetActive(CanBeClaimed()); }
  void SetBackground();
  void SetProgressLabel();
  void SetRewardNameLabel();
  void SetGoalDescriptionLabel();
  void SetMilestoneIndexLabel();

  bool IsInProgress() const;
  // Completed and claimed are separate states: a finished milestone waits here until its reward is
  // taken.
  bool CanBeClaimed() const { return _completed && !_claimed; }
  engine::Color TextColor() const { return _claimed ? ClaimedTextColor : NotClaimedTextColor; }

  int _milestoneIndex = 0;
  bool _claimed = false;
  bool _completed = false;
  // Kept so that the endless arrow movement can be stopped when the row is no longer in progress.
  std::vector<engine::Tween> _arrowTweens;
};

}  // namespace moonmill
