/*
 * Shows progress toward the current milestone and claims it when the reveal that follows a
 * collected task closes. `Initialize` caches the milestone's index, goal and completion, and
 * `Refresh` draws from them. After a successful claim, control passes through `Celebrate`,
 * `Flash`, `RevealReward` and `LiftReveal`, and the next milestone is loaded when the reveal
 * completes. The highlight ids travel along that chain so that each can be restored at its own
 * step.
 */
#include "progression/milestones/CurrentMilestoneProgressionBar.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/panels/PanelsEvents.h"
#include "engine/tween/Tweens.h"
#include "progression/ProgressionManager.h"
#include "progression/milestones/MilestoneDisplay.h"
#include "progression/milestones/MilestoneInfoGridItem.h"
#include "progression/milestones/MilestonesInfoDialog.h"
#include "progression/taskbar/TaskGridItem.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/hud/TopHud.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/highlights/HighlightUI.h"

namespace moonmill {

namespace {

constexpr int MilestoneRewardPriority = 400;

}  // namespace

void CurrentMilestoneProgressionBar::Fields(engine::Archive& archive) {
  archive("ProgressBar", ProgressBar);
  archive("RewardImage", RewardImage);
  archive("FillImage", FillImage);
  archive("Label", Label);
  archive("TargetColor", TargetColor);
  archive("ColorTweenDuration", ColorTweenDuration);
  archive("ClaimBounceAmount", ClaimBounceAmount);
  archive("ClaimBounceDuration", ClaimBounceDuration);
  archive("ClaimParticleLoad", ClaimParticleLoad);
  archive("ClaimParticleRelease", ClaimParticleRelease);
  archive("FlashWhiteImage", FlashWhiteImage);
  archive.Action("OpenMilestoneDialog", &CurrentMilestoneProgressionBar::OpenMilestoneDialog);
}

void CurrentMilestoneProgressionBar::OnCreate() {
  // Taken before any tween touches the fill, since both colour tweens return to it.
  _fillColor = FillImage->Color;
  // Added at creation rather than on enable, so a claim in the dialog also reaches a bar that is
  // disabled at the time.
  MilestoneInfoGridItem::OnClaimed.Add(this, &CurrentMilestoneProgressionBar::ClaimedFromDialog);
}

void CurrentMilestoneProgressionBar::OnEnable() {
  TaskGridItem::OnTaskCollectedLootboxClosed.Add(
      this, &CurrentMilestoneProgressionBar::OnRevealClosedAfterTaskClaimed);
}

void CurrentMilestoneProgressionBar::OnDisable() {
  TaskGridItem::OnTaskCollectedLootboxClosed.RemoveAll(this);
}

void CurrentMilestoneProgressionBar::Initialize() {
  const auto progression = ProgressionManager::Instance;
  // An index of -1 stands for no active milestone.
  _currentMilestoneIndex = progression->GetCurrentActiveMilestoneToShowInTheUI().value_or(-1);
  // With 5 needed, index 4 already counts as complete and index 3 does not.
  _isComplete = _currentMilestoneIndex >= progression->GetMilestonesNeededToCompleteThisLevel() - 1;
  _goal = progression->GetTaskGoalForMilestone(_currentMilestoneIndex);
  _canOpenDialog = true;
}

void CurrentMilestoneProgressionBar::Refresh(bool animate) {
  const auto progression = ProgressionManager::Instance;
  const int left = progression->GetTaskLeftToCompleteMilestone(_currentMilestoneIndex);
  // Finished but not yet claimed.
  const bool waiting = left <= 0 && !progression->IsMilestoneClaimed(_currentMilestoneIndex);
  // With a goal of 10 and 3 tasks left, an ordinary bar shows 7 of 10. One marked complete shows
  // 0, except while its milestone waits to be claimed. The `max` keeps the range above zero when
  // the goal is 0.
  ProgressBar->UpdateValues(_isComplete && !waiting ? 0 : _goal - left, std::max(_goal, 1), animate, true);
  MilestoneDisplay::ShowReward(RewardImage, _currentMilestoneIndex);
  Label->SetText(MilestoneDisplay::ProgressText(_currentMilestoneIndex));
}

void CurrentMilestoneProgressionBar::OpenMilestoneDialog() {
  // Closed from the start of a celebration until the white flash has faded.
  if (!_canOpenDialog) return;
  PanelsEvents::ShowPanel("MilestonesInfoDialog", PanelBehavior::KeepInStack, [](PanelGameObject* panel) {
    panel->Object().Get<MilestonesInfoDialog>()->Populate();
  });
}

void CurrentMilestoneProgressionBar::OnRevealClosedAfterTaskClaimed() {
  const auto progression = ProgressionManager::Instance;
  // The milestone needs more tasks, so the bar just pulses and moves to its new value.
  if (!progression->IsMilestoneComplete(_currentMilestoneIndex)) {
    TweenLabelAndProgressBar();
    Refresh(true);
    return;
  }

  // Indexes count from zero and the event from one, so index 2 is sent as 3. It is sent before the
  // claim is tried.
  AnalyticsManager::Instance->TrackCustomEvent("PROGRESSION_MILESTONE_COLLECTED",
                                               {{"index", _currentMilestoneIndex + 1}});
  // Stopped before the claim can change anything. When the claim gives no result, it must be
  // turned on again before returning.
  TopHud::Instance->DisableAllAutoUpdate();
  const auto result = progression->TryClaimMilestoneAtIndex(_currentMilestoneIndex);
  if (!result) {
    TopHud::Instance->EnableAllAutoUpdate();
    Refresh(true);
    return;
  }
  // The claim is already made; just its celebration waits for other panels. The result is captured
  // by value because this method will have returned by then.
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, [this, result] { Celebrate(*result); }},
                                                         MilestoneRewardPriority);
}

void CurrentMilestoneProgressionBar::ClaimedFromDialog() {
  // The dialog has done the claiming, so the bar moves to the next milestone without a
  // celebration.
  Initialize();
  Refresh(false);
}

void CurrentMilestoneProgressionBar::Celebrate(const TransactionResultModel& result) {
  const int barId = HighlightUI::Instance->Set(&Object(), true);
  _canOpenDialog = false;
  ClaimParticleLoad->SetActive(true);
  TweenProgressionBarForAutoClaim();
  // Still draws the claimed milestone, as this chain calls `Initialize` when the reveal completes.
  Refresh(true);
  // The two waits add up to `ClaimBounceDuration`, so the flash comes as the bouncing ends: with 2
  // seconds, the release particles start at 1.5 and the flash at 2. The duration must be at least
  // 0.5, or the first wait would be negative.
  engine::Sequence(this)
      .Wait(ClaimBounceDuration - 0.5f)
      .Call({this, [this] { ClaimParticleRelease->SetActive(true); }})
      .Wait(0.5f)
      .Call({this, [this, result, barId] { Flash(result, barId); }});
}

void CurrentMilestoneProgressionBar::Flash(const TransactionResultModel& result, int barId) {
  ClaimParticleLoad->SetActive(false);
  ClaimParticleRelease->SetActive(false);
  FlashWhiteImage->Object().SetActive(true);
  const int flashId = HighlightUI::Instance->Set(&FlashWhiteImage->Object(), true);
  // The panel is asked for once the image has turned white, so the change of screen happens behind
  // the flash.
  engine::ColorTo(FlashWhiteImage, engine::Color::Hex(0xFFFFFF), 0.09f)
      .OnComplete({this, [this, result, barId, flashId] { RevealReward(result, barId, flashId); }});
}

void CurrentMilestoneProgressionBar::RevealReward(const TransactionResultModel& result, int barId,
                                                  int flashId) {
  // The bar's highlight ends as the panel is filled, while the flash keeps its own until the
  // reveal completes.
  const auto populate = [result, barId](PanelGameObject* panel) {
    panel->Object().Get<GlimmetRevealPanel>()->Populate(result);
    HighlightUI::Instance->Restore(barId);
  };
  const auto lift = [this, flashId](PanelGameObject* panel) { LiftReveal(*panel, flashId); };
  PanelsEvents::ShowPanel(GlimmetRevealPanel::PanelName, PanelBehavior::RemoveFromStack, {this, populate},
                          {this, lift});

  const auto faded = [this] {
    _canOpenDialog = true;
    FlashWhiteImage->Object().SetActive(false);
  };
  // Ends 1 + 1.4 = 2.4 seconds after the panel is requested, whether or not the reveal has been
  // closed; from then on the dialog can open again.
  engine::ColorTo(FlashWhiteImage, engine::Color::Hex(0xFFFFFF, 0), 1.4f).After(1).OnComplete({this, faded});
}

void CurrentMilestoneProgressionBar::LiftReveal(PanelGameObject& panel, int flashId) {
  const int revealId = HighlightUI::Instance->Set(&panel.Object(), false);
  // The highlights are restored in the reverse of the order they were set: the reveal's first,
  // then the flash's.
  const auto closed = [this, revealId, flashId] {
    Initialize();
    Refresh(true);
    HighlightUI::Instance->Restore(revealId);
    HighlightUI::Instance->Restore(flashId);
  };
  panel.Object().Get<GlimmetRevealPanel>()->OnComplete({this, closed});
}

void CurrentMilestoneProgressionBar::TweenLabelAndProgressBar() {
  engine::Sequence(this)
      .Then(engine::ColorTo(FillImage, TargetColor, ColorTweenDuration / 2))
      .Then(engine::ColorTo(FillImage, _fillColor, ColorTweenDuration / 2));
  PulseLabel();
}

void CurrentMilestoneProgressionBar::TweenProgressionBarForAutoClaim() {
  // Each loop is one way, up or down: 6 loops in 1.5 seconds take 0.25 each. An odd count would
  // stop at the peak, so the completions set scale and colour back outright. `ClaimBounceAmount`
  // must be above zero, as it divides.
  const float step = ClaimBounceDuration / static_cast<float>(ClaimBounceAmount);
  engine::ScaleTo(&Object(), 1.2f, step)
      .Loops(ClaimBounceAmount, engine::Loop::Yoyo)
      .OnComplete({this, [this] { Object().SetScale(engine::Vec3::All(1)); }});
  engine::ColorTo(FillImage, TargetColor, step)
      .Loops(ClaimBounceAmount, engine::Loop::Yoyo)
      .OnComplete({this, [this] { FillImage->Color = _fillColor; }});
  PulseLabel();
}

// Takes 0.3 seconds whatever the bar's own durations are, and runs beside the tweens of both
// callers.
void CurrentMilestoneProgressionBar::PulseLabel() {
  engine::Sequence(this)
      .Then(engine::ScaleTo(&Label->Object(), 1.3f, 0.15f).With(engine::Ease::OutBack))
      .Then(engine::ScaleTo(&Label->Object(), 1.0f, 0.15f).With(engine::Ease::InQuad));
}

}  // namespace moonmill
