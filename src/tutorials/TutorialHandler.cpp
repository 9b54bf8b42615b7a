/*
 * Takes one tutorial through its stages in order, with a panel for each. StartStage checks that a
 * stage is due and ShowStage requests its panel, whose callbacks set the stage up and report it as
 * shown. StageCompleted then moves on, saves at milestones, and either announces the next stage or
 * ends the tutorial. The stage number, CurrentStage and the started flag together decide what may
 * start, so they have to change together.
 */
#include "tutorials/TutorialHandler.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "core/panels/PanelsManager.h"
#include "engine/text/Strings.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/stages/TutorialStage.h"

namespace moonmill {

void TutorialHandler::Fields(engine::Archive& archive) {
  archive("ShouldSkipTutorial", ShouldSkipTutorial);
  archive("TutorialId", TutorialId);
  archive("TutorialPanelsManagerId", TutorialPanelsManagerId);
  archive("Dependencies", Dependencies);
  archive("Stages", Stages);
}

void TutorialHandler::LoadTutorialProgress(const TutorialProgressModel& progress) {
  // A loaded stage counts as not started, so it can be shown again after a restart.
  _currentStageStarted = false;
  _currentStageNumber = std::max(progress.CurrentStage, 0);
  CurrentStage = _currentStageNumber < StageCount() ? Stages[_currentStageNumber].Name : "";
}

bool TutorialHandler::StartStage(const std::string& stageName,
                                 const engine::Ref<TutorialTrigger>& triggeredBy) {
  // Also covers a tutorial without stages, which keeps the call to front() below from reading an
  // empty list.
  if (_currentStageNumber >= StageCount()) return false;
  // With no current name, only the first stage is due. Otherwise the name must match and the stage
  // must not be running, so a repeated trigger opens no second panel.
  const bool isDue = CurrentStage.value_or("").empty() ? stageName == Stages.front().Name
                                                       : stageName == CurrentStage && !_currentStageStarted;
  if (!isDue || !MeetsDependencies()) return false;
  ShowStage(stageName, triggeredBy);
  return true;
}

void TutorialHandler::ShowStage(const std::string& stageName,
                                const engine::Ref<TutorialTrigger>& triggeredBy) {
  // A copy, because the callbacks below keep it after this call has returned.
  const TutorialStageModel model = Stages.at(_currentStageNumber);
  if (_currentStageNumber == 0) TutorialsManager::Instance->TutorialStarted(TutorialId);
  CurrentStage = model.Name;
  _currentStageStarted = true;
  LogHelper::LogSdk(engine::Format("Show stage {0} ({1})", stageName, TutorialId));

  const auto setUp = [this, model, triggeredBy](engine::Ref<PanelGameObject> panel) {
    if (const auto stage = panel->Object().Get<TutorialStage>()) stage->Setup(model, triggeredBy);
    TutorialsEvents::StageStarted(TutorialId, model);
  };
  // The count of endings is captured at the request. If it was 2 then and is 3 when the panel
  // appears, the tutorial ended in between and the panel has to be closed.
  const auto shown = [this, stageName, timesEnded = _timesEnded](engine::Ref<PanelGameObject> panel) {
    if (timesEnded == _timesEnded) return StageHasShown(stageName, panel);
    TutorialsManager::Instance->StartRoutine(
        CloseLatePanel(stageName, panel->Object().GetInParents<PanelsManager>()));
  };
  PanelsEvents::ShowNewPanel(
      {.PanelName = stageName, .UseOverlay = model.UseOverlay, .AcceptHardwareBack = false},
      PanelBehavior::RemoveFromStack, {this, setUp}, {this, shown}, PanelManagerOf(model));
}

void TutorialHandler::StageHasShown(const std::string& stageName, engine::Ref<PanelGameObject> panel) const {
  // The global index is zero only at the very start of the whole tutorial sequence, so later
  // tutorials do not send this event.
  if (GlobalIndex() == 0) AnalyticsManager::Instance->TrackTutorialStartedEvent();
  AnalyticsManager::Instance->TrackTutorialEvent(TutorialId, stageName, GlobalIndex(), "STARTED");
  if (const auto stage = panel->Object().Get<TutorialStage>()) stage->StageShown();
}

// The tutorial ended before this panel was on the stack, so the Back that it sent could not close it.
engine::Routine TutorialHandler::CloseLatePanel(std::string stageName, engine::Ref<PanelsManager> panels) {
  // Looks once a frame until the panel can be closed. If the same stage is started again
  // meanwhile, the loop ends without closing it, since the panel then belongs to the new run.
  while (!_currentStageStarted || CurrentStage != stageName) {
    if (panels->IsSamePanel(stageName) && !panels->IsHiding()) co_return PanelsEvents::Back(panels->ID);
    co_await engine::NextFrame();
  }
}

// The name is taken by value, so it stays intact when CurrentStage is reassigned below.
void TutorialHandler::StageCompleted(std::string stageName) {
  if (stageName != CurrentStage || _currentStageNumber >= StageCount()) return;
  LogHelper::LogSdk(engine::Format("Stage completed {0} ({1})", stageName, TutorialId));
  const TutorialStageModel& stage = Stages[_currentStageNumber];
  // Read before the number moves on, so COMPLETED carries the same index as STARTED.
  const int index = GlobalIndex();
  _currentStageStarted = false;
  ++_currentStageNumber;
  AnalyticsManager::Instance->TrackTutorialEvent(TutorialId, stageName, index, "COMPLETED");
  if (stage.IsMilestone) {
    AnalyticsManager::Instance->TrackMilestoneEvent(index);
    // Runs after the increment, so the saved position is the next stage and not the finished one.
    SaveMilestone();
  }

  if (_currentStageNumber < StageCount()) {
    // On the same manager the next panel replaces this one.
    const TutorialStageModel& next = Stages[_currentStageNumber];
    if (stage.OverridePanelManagerId || next.OverridePanelManagerId)
      PanelsEvents::Back(PanelManagerOf(stage));
    // Set before the event, so a listener can call StartStage for this stage at once.
    CurrentStage = next.Name;
    return TutorialsEvents::StageIsReadyToStart(TutorialId, next.Name);
  }
  CurrentStage = "";
  PanelsEvents::Back(PanelManagerOf(stage));
  // Without milestones the tutorial goes back to its first stage and can run again. With them, the
  // number stays past the end and StartStage refuses.
  if (!HasAnyMilestone()) _currentStageNumber = 0;
  End();
}

void TutorialHandler::SaveMilestone() const {
  TutorialsManager& manager = *TutorialsManager::Instance;
  manager.SaveTutorialProgress(TutorialId, IsCompleted() ? StageCount() : _currentStageNumber);
  if (IsCompleted() && manager.IsLastTutorial(TutorialId))
    AnalyticsManager::Instance->TrackTutorialEndedEvent();
}

void TutorialHandler::SkipTutorial() {
  // Lies beyond the last stage, so StartStage refuses from here on.
  _currentStageNumber = StageCount() + 1;
  LogHelper::LogSdk(engine::Format("Tutorial skipped ({0})", TutorialId));
  AnalyticsManager::Instance->TrackTutorialEvent(TutorialId, CurrentStage, GlobalIndex(), "SKIPPED");
  PanelsEvents::Back(TutorialPanelsManagerId);
  _currentStageStarted = false;
  End();
}

void TutorialHandler::End() {
  // Raised before the manager is told, so a panel still on its way is already known to be late.
  ++_timesEnded;
  TutorialsManager::Instance->TutorialCompleted(TutorialId);
}

bool TutorialHandler::MeetsDependencies() const {
  // An empty list of dependencies counts as met.
  return std::ranges::all_of(
      Dependencies, [](const std::string& id) { return TutorialsManager::Instance->IsCompleted(id); });
}

bool TutorialHandler::HasAnyMilestone() const {
  return std::ranges::any_of(Stages, &TutorialStageModel::IsMilestone);
}

// Being past the last milestone is enough. With six stages and milestones at 1 and 3, finishing
// stage 3 moves the number to 4, and SaveMilestone stores 6, so stages 4 and 5 are not resumed
// after a reload.
bool TutorialHandler::IsCompleted() const {
  int lastMilestone = 0;
  for (int index = 0; index < StageCount(); ++index) {
    if (Stages[index].IsMilestone) lastMilestone = index;
  }
  return _currentStageNumber > lastMilestone;
}

int TutorialHandler::PanelManagerOf(const TutorialStageModel& stage) const {
  return stage.OverridePanelManagerId ? stage.OverridenPanelManagerId : TutorialPanelsManagerId;
}

int TutorialHandler::GlobalIndex() const {
  // A tutorial that starts at index 5 reports its stage 2 as 7.
  return TutorialsManager::Instance->GetStartingTutorialIndex(TutorialId) + _currentStageNumber;
}

}  // namespace moonmill
