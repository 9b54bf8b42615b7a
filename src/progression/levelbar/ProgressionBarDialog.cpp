/*
 * Keeps the level's progress display current in whichever of two presentations the experiment
 * picks. Setup runs when the ProgressionManager has loaded and draws everything at once, without
 * animation. Later a change in the task count is only stored; the display moves after the reveal
 * panel has closed, while a claimed milestone updates it directly. Both ways meet in
 * DoIncrementBar, which starts Gobbert's eating routine, and the end of that routine decides
 * whether the advance button replaces the bar.
 */
#include "progression/levelbar/ProgressionBarDialog.h"

#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "engine/tween/Tweens.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "progression/levelbar/PrestigeDialog.h"
#include "progression/milestones/CurrentMilestoneProgressionBar.h"
#include "progression/milestones/MilestoneProgressBar.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "telemetry/abtests/AbTestManager.h"

namespace moonmill {

void ProgressionBarDialog::Fields(engine::Archive& archive) {
  archive("ProgressBarContainer", ProgressBarContainer);
  archive("AdvanceLevelContainer", AdvanceLevelContainer);
  archive("PrestigePointer", PrestigePointer);
  archive("ProgressionBar", ProgressionBar);
  archive("ProgressBarLabel", ProgressBarLabel);
  archive("GobbertAnimation", GobbertAnimation);
  archive("Particle", Particle);
  archive("Marker", Marker);
  archive("MinPosition", MinPosition);
  archive("MaxPosition", MaxPosition);
  archive("CompleteMilestoneProgressBarContainer", CompleteMilestoneProgressBarContainer);
  archive("MilestoneProgressBarContainer", MilestoneProgressBarContainer);
  archive("MilestoneAdvanceLevelButtonContainer", MilestoneAdvanceLevelButtonContainer);
  archive("MilestonePrestigePointer", MilestonePrestigePointer);
  archive("MilestoneProgressionBar", MilestoneProgressionBar);
  archive("CurrentMilestoneProgressionBar", CurrentMilestoneProgressionBar);
  archive("MilestoneProgressBarLabel", MilestoneProgressBarLabel);
  archive("MilestoneGobbertAnimation", MilestoneGobbertAnimation);
  archive("MilestoneParticle", MilestoneParticle);
  archive.Action("ShowPrestigeDialog", &ProgressionBarDialog::ShowPrestigeDialog);
}

void ProgressionBarDialog::OnEnable() {
  OnDialogClosed.Add(this, &ProgressionBarDialog::FirstLevelDialogClosed);
  DependencyManager::OnSomethingFinished.Add(this, &ProgressionBarDialog::SomethingFinished);
  ProgressionManager::OnTaskCompletedValueChange.Add(this, &ProgressionBarDialog::IncrementBar);
  ProgressionManager::OnMilestoneClaimed.Add(this, &ProgressionBarDialog::DoIncrementBar);
}

// These four events are static and can outlive the component, so its handlers have to be taken off
// again.
void ProgressionBarDialog::OnDisable() {
  OnDialogClosed.RemoveAll(this);
  DependencyManager::OnSomethingFinished.RemoveAll(this);
  ProgressionManager::OnTaskCompletedValueChange.RemoveAll(this);
  ProgressionManager::OnMilestoneClaimed.RemoveAll(this);
}

void ProgressionBarDialog::SomethingFinished(const std::string& loaderId) {
  // Setup reads the level's counts from ProgressionManager, so it waits for that loader's id and
  // ignores the others.
  if (loaderId == "ProgressionManager") InitializeProgressionBarDialog();
}

void ProgressionBarDialog::InitializeProgressionBarDialog() {
  // DoIncrementBar compares against this count to tell a new milestone from a call that changes
  // nothing.
  _cachedMilestonesCompleted = ProgressionManager::Instance->GetMilestonesCompletedInThisLevel();
  // The choice must be made before anything below runs: Gobbert(), AdvanceButton() and the
  // branches of the other methods depend on it, and until now it is false, meaning the classic
  // bar.
  _useMilestoneProgression = AbTestManager::Instance->MilestonesProgression();
  ProgressBarContainer->SetActive(!_useMilestoneProgression);
  CompleteMilestoneProgressBarContainer->SetActive(_useMilestoneProgression);
  InitializeProgressionBar();
}

void ProgressionBarDialog::InitializeProgressionBar() {
  if (_useMilestoneProgression) {
    CurrentMilestoneProgressionBar->Initialize();
    CurrentMilestoneProgressionBar->Refresh(false);
    MilestoneProgressionBar->Initialize(
        ProgressionManager::Instance->GetMilestonesNeededToCompleteThisLevel());
    MilestoneProgressionBar->Refresh(false);
  } else {
    _tasksCompletedInLevel = ProgressionManager::Instance->GetTasksCompletedInThisLevel();
    ShowTasksLeft(false);
  }
  UpdateLabel(false);
  // The marker reads the fill of ProgressionBar, so it is placed after ShowTasksLeft has updated
  // that bar.
  UpdateMarkerPosition(false);
  // Called directly here because nothing is animated. In the animated case AnimateMarkerPosition
  // calls it when it ends.
  UpdateAdvanceButton();
}

void ProgressionBarDialog::IncrementBar() {
  // The total is read anew instead of being counted up, so several completed tasks before the
  // reveal closes still end in the right number.
  _tasksCompletedInLevel = ProgressionManager::Instance->GetTasksCompletedInThisLevel();
  GlimmetRevealPanel::OnRevealClosed.Add(this, &ProgressionBarDialog::LootboxClosed);
}

void ProgressionBarDialog::LootboxClosed() {
  // The handler serves one closing and removes itself; the next completed task adds it again.
  GlimmetRevealPanel::OnRevealClosed.Remove(this, &ProgressionBarDialog::LootboxClosed);
  // Drops an update that is still waiting, so two closings within 0.3 s lead to one animation.
  CancelCalls();
  CallAfter(0.3, &ProgressionBarDialog::DoIncrementBar);
}

void ProgressionBarDialog::DoIncrementBar() {
  if (_useMilestoneProgression) {
    const int completed = ProgressionManager::Instance->GetMilestonesCompletedInThisLevel();
    // A closed reveal also leads here when no milestone was claimed. Leaving early keeps Gobbert
    // from eating without progress.
    if (completed == _cachedMilestonesCompleted) return;
    _cachedMilestonesCompleted = completed;
    MilestoneProgressionBar->Refresh(true);
  } else {
    ShowTasksLeft(true);
  }
  UpdateLabel(true);
  UpdateMarkerPosition(true);
}

void ProgressionBarDialog::ShowTasksLeft(bool animate) {
  const int goal = ProgressionManager::Instance->GetTasksNeededInThisLevel();
  // The bar holds what is left, not what is done: with 3 of 10 tasks completed it shows 7 of 10,
  // and it empties as the level goes on.
  ProgressionBar->UpdateValues(goal - _tasksCompletedInLevel, goal, animate);
}

void ProgressionBarDialog::UpdateLabel(bool animate) {
  // Progress is counted in the unit of the presentation in use: milestones or tasks.
  const bool begun = (_useMilestoneProgression ? _cachedMilestonesCompleted : _tasksCompletedInLevel) > 0;
  ProgressBarLabel->SetActive(!_useMilestoneProgression && !begun);
  MilestoneProgressBarLabel->SetActive(_useMilestoneProgression && !begun);
  // White leaves the skeleton's own colours as they are, so only the alpha matters: Gobbert is
  // invisible until the first progress and takes the place of the label then.
  const auto color = engine::Color::Hex(0xFFFFFF, begun ? 1 : 0);
  if (!animate) {
    Gobbert()->Color = color;
  } else if (begun) {
    engine::ColorTo(Gobbert(), color, 0.2f);
  }
}

void ProgressionBarDialog::UpdateMarkerPosition(bool animate) {
  // Both anchors sit at the parent's centre, which gives MinPosition and MaxPosition a fixed
  // origin.
  Marker->SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}});
  if (animate) {
    StartRoutine(AnimateMarkerPosition());
  } else {
    PlaceMarker();
  }
}

void ProgressionBarDialog::PlaceMarker() {
  engine::Vec3 position = Marker->Position();
  // The fill shrinks with progress, so it is inverted: a fill of 0.7 puts the marker 0.3 of the
  // way from MinPosition to MaxPosition, which is -40 for a range of -100 to 100.
  position.X = engine::Lerp(MinPosition, MaxPosition, 1 - ProgressionBar->BarFill->Value());
  Marker->SetPosition(position);
}

engine::Routine ProgressionBarDialog::AnimateMarkerPosition() {
  const auto crumbs = _useMilestoneProgression ? MilestoneParticle : Particle;
  // Cleared before the animation starts, or LoopEnded would switch to idle after the first bite
  // left over from an earlier run.
  _goBackToIdle = false;
  crumbs->Play();
  Gobbert()->SetAnimation("eating", true, {this, &ProgressionBarDialog::LoopEnded});
  // The bar animates its own fill, so the marker follows it frame by frame for the same number of
  // seconds instead of having a tween of its own.
  for (float elapsed = 0; elapsed < ProgressionBar->AnimationSpeed; elapsed += engine::Time::Delta()) {
    co_await engine::EndOfFrame();
    PlaceMarker();
  }
  // Idle is not set here. The flag lets the current eating loop play to its end, and LoopEnded
  // then makes the change without cutting it short.
  _goBackToIdle = true;
  crumbs->Stop();
  // Done last, so that the final step of the bar is seen before a complete level hides it.
  UpdateAdvanceButton();
}

void ProgressionBarDialog::LoopEnded() {
  if (_goBackToIdle) Gobbert()->SetAnimation("idle");
}

void ProgressionBarDialog::UpdateAdvanceButton() {
  const bool complete = ProgressionManager::Instance->IsLevelComplete();
  AdvanceButton()->SetActive(complete);
  ProgressBarContainer->SetActive(!complete && !_useMilestoneProgression);
  MilestoneProgressBarContainer->SetActive(!complete);
  // The pulse repeats forever, so it is started once; an existing tween means that it already
  // runs.
  if (!complete || _pulse) return;
  _pulse = engine::ScaleTo(AdvanceButton(), 1.05f, 0.7f)
               .With(engine::Ease::OutBack)
               .Loops(engine::Tween::Forever, engine::Loop::Yoyo);
}

void ProgressionBarDialog::FirstLevelDialogClosed() {
  const auto player = PlayerManager::Instance;
  // The pointer waits for a visible advance button and is considered once per player. The flag is
  // set on any level, but only level 0 really shows the pointer.
  if (!AdvanceButton()->ActiveSelf() || player->GetFlag(ProgressionKeys::ShowedPrestigePointer)) return;
  player->SetFlag(ProgressionKeys::ShowedPrestigePointer, true);
  const auto pointer = _useMilestoneProgression ? MilestonePrestigePointer : PrestigePointer;
  pointer->SetActive(ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0);
}

void ProgressionBarDialog::ShowPrestigeDialog() {
  PrestigePointer->SetActive(false);
  PanelsEvents::ShowPanel("PrestigeDialog", PanelBehavior::KeepInStack, [](PanelGameObject* panel) {
    // Runs for the opened panel each time, which lets the dialog accept a new press.
    panel->Object().Get<PrestigeDialog>()->InitializePrestigeDialog();
  });
}

// Before setup has read the experiment this returns the classic skeleton, and AdvanceButton()
// likewise the classic container.
engine::Ref<engine::Skeleton> ProgressionBarDialog::Gobbert() const {
  return _useMilestoneProgression ? MilestoneGobbertAnimation : GobbertAnimation;
}

engine::Ref<engine::SceneObject> ProgressionBarDialog::AdvanceButton() const {
  return _useMilestoneProgression ? MilestoneAdvanceLevelButtonContainer : AdvanceLevelContainer;
}

}  // namespace moonmill
