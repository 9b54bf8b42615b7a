#pragma once

#include "core/widgets/ProgressBar.h"
#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"

namespace moonmill {

class CurrentMilestoneProgressionBar;
class MilestoneProgressBar;

// Shows how far the level is, and offers the advance at its goal. An experiment chooses the presentation: the
// classic bar of tasks still to collect, or the milestones.
class ProgressionBarDialog : public engine::Component {
 public:
  // Raised by the narrator when the closing scene of the first level is over.
  static inline engine::Event<> OnDialogClosed;

  // The classic presentation.
  engine::Ref<engine::SceneObject> ProgressBarContainer;
  engine::Ref<engine::SceneObject> AdvanceLevelContainer;
  engine::Ref<engine::SceneObject> PrestigePointer;
  // Its `AnimationSpeed` is also how long Gobbert eats, in either presentation.
  engine::Ref<ProgressBar> ProgressionBar;
  // Shown while nothing is done yet.
  engine::Ref<engine::SceneObject> ProgressBarLabel;
  engine::Ref<engine::Skeleton> GobbertAnimation;
  engine::Ref<engine::ParticleSystem> Particle;
  engine::Ref<engine::SceneObject> Marker;
  float MinPosition = 0;
  float MaxPosition = 0;

  // The milestone presentation.
  engine::Ref<engine::SceneObject> CompleteMilestoneProgressBarContainer;
  engine::Ref<engine::SceneObject> MilestoneProgressBarContainer;
  engine::Ref<engine::SceneObject> MilestoneAdvanceLevelButtonContainer;
  engine::Ref<engine::SceneObject> MilestonePrestigePointer;
  engine::Ref<MilestoneProgressBar> MilestoneProgressionBar;
  engine::Ref<moonmill::CurrentMilestoneProgressionBar> CurrentMilestoneProgressionBar;
  engine::Ref<engine::SceneObject> MilestoneProgressBarLabel;
  engine::Ref<engine::Skeleton> MilestoneGobbertAnimation;
  engine::Ref<engine::ParticleSystem> MilestoneParticle;

  void Fields(engine::Archive& archive) override;

  void ShowPrestigeDialog();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SomethingFinished(const std::string& loaderId);
  void InitializeProgressionBarDialog();
  void InitializeProgressionBar();

  void IncrementBar();
  void LootboxClosed();
  void DoIncrementBar();
  void ShowTasksLeft(bool animate);
  void UpdateLabel(bool animate);
  void UpdateMarkerPosition(bool animate);
  void PlaceMarker();
  engine::Routine AnimateMarkerPosition();
  void LoopEnded();
  void UpdateAdvanceButton();
  void FirstLevelDialogClosed();

  // Of the presentation in use.
  engine::Ref<engine::Skeleton> Gobbert() const;
  engine::Ref<engine::SceneObject> AdvanceButton() const;

  int _tasksCompletedInLevel = 0;
  int _cachedMilestonesCompleted = 0;
  bool _useMilestoneProgression = false;
  bool _goBackToIdle = false;
  engine::Tween _pulse;
};

}  // namespace moonmill
