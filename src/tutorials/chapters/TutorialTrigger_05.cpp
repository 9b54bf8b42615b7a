/*
 * Starts the pedlar's tutorial once four tasks of the level are completed and no tutorial runs.
 * Loading asks for its rules directly, whereas during play a closed reveal begins a wait for the
 * moment when nothing shows. The two flags keep that wait from being set up twice, or again after
 * the tutorial has started.
 */
#include "tutorials/chapters/TutorialTrigger_05.h"

#include "ads/adhoc/AdhocAdManager.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "factory/camera/Scroll.h"
#include "progression/ProgressionManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialTrigger_05::OnEnable() {
  ChapterTrigger::OnEnable();
  // Disabling also dropped the wait for hidden panels; a flag left set would keep RevealClosed
  // from ever waiting again.
  _subscribed = false;
  _whileEnabled.Add(DependencyManager::OnEverythingLoaded, this, &TutorialTrigger_05::EverythingLoaded);
  _whileEnabled.Add(TutorialsEvents::OnStageStarted, this, &TutorialTrigger_05::StageStarted);
  _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialTrigger_05::RevealClosed);
  _whileEnabled.Add(OnTriggerModel, this, &TutorialTrigger_05::FireRule);
}

bool TutorialTrigger_05::CanStart() {
  return ProgressionManager::Instance->GetTasksCompletedInThisLevel() >= 4 &&
         TutorialsManager::Instance->TutorialRunning().empty();
}

void TutorialTrigger_05::EverythingLoaded() {
  if (CanStart()) FireRule(0);
  FireRule(1);
  FireRule(3);
}

void TutorialTrigger_05::StageStarted(const std::string& tutorialId, const TutorialStageModel& stage) {
  if (tutorialId != "05_Ads" || stage.Name != "05_01") return;
  _tutorialTriggered = true;
  AdhocAdManager::Instance->SetSpecificAd("PointsFlat");
  Scroll::Instance->SetScrollPosition(0.0f);
}

void TutorialTrigger_05::RevealClosed() {
  if (!_tutorialTriggered && !_subscribed && CanStart()) {
    _subscribed = true;
    _whileEnabled.Add(PanelsEvents::OnPanelHidden, this, &TutorialTrigger_05::StartOnceNothingShows);
    // Tried at once too, since with the screen already empty no further panel need hide.
    StartOnceNothingShows();
  }
  if (CurrentStageOf("05_Ads") == "05_04") FireRule(3);
}

void TutorialTrigger_05::StartOnceNothingShows() {
  // Returning here keeps the subscription, so the next hidden panel tries again.
  if (PanelManagerInstance::Instance->IsSomethingShowing() || !CanStart()) return;
  _subscribed = false;
  PanelsEvents::OnPanelHidden.Remove(this, &TutorialTrigger_05::StartOnceNothingShows);
  FireRule(0);
}

}  // namespace moonmill
