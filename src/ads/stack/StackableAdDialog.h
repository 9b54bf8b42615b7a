#pragma once

#include "ads/stack/AdBonusRewardGridItem.h"
#include "core/layout/HorizontalLayoutGroup.h"
#include "core/panels/PanelGameObject.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Shows how far the ad bonus is stacked and how long it lasts, and offers the next video.
class StackableAdDialog : public engine::Component {
 public:
  // Seconds between refreshes of the bar and the time.
  static constexpr double UpdateTime = 0.5;

  // The one last initialised.
  static inline engine::Ref<StackableAdDialog> Dialog;

  engine::Ref<engine::Button> WatchAdButton;
  engine::Ref<engine::Label> ButtonLabel;
  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::Label> DescriptionLabel;
  engine::Ref<engine::Label> TimeLabel;
  engine::Ref<ProgressBar> StackProgressBar;
  engine::Ref<engine::Image> StackProgressBarFillImage;
  engine::Color BarCompleteColor;
  engine::Color BarIncompleteColor;
  engine::Ref<engine::Image> BannerImage;
  engine::Ref<engine::SceneObject> CompleteTag;
  std::vector<engine::Ref<AdBonusRewardGridItem>> RewardGridItems;
  // One for each count, from 0 to the full stack.
  std::vector<float> ProgressBarValuesForEachReward;
  // One for each step.
  std::vector<engine::Ref<engine::Label>> ProgressLabels;
  engine::Ref<PanelGameObject> DialogTween;
  engine::Ref<engine::Button> AdsFreeButton;
  engine::Ref<HorizontalLayoutGroup> ButtonsHLG;

  void Fields(engine::Archive& archive) override;

  void InitializeWatchStackableAdsDialog();
  void AdsFreeButtonPressed();
  // In between, showing and hiding take no time, so that the dialog is not seen between two reveals.
  void SuspendTransitions();
  void ResumeTransitions();

 private:
  struct Durations {
    float In = 0;
    float Out = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  void ScheduleRefresh();
  void RefreshContent();
  void RefreshStack();
  void SetProgressionBar(bool animate);
  void SetTimeLabel();
  void SetHeadings();
  void InitializeRewardGridItems();
  void SetWatchButton();
  void SetRewardLabels();
  void SetCompleteTag();

  std::optional<Durations> _suspendedDurations;
};

}  // namespace moonmill
