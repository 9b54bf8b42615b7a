/*
 * Picks the first tutorials up again after loading and after each completed tutorial, by asking
 * for the rule whose stage should come next. A new player sees the comic, and its closing asks for
 * the opening stage. When tutorials are skipped, the intro stages are completed in code and the
 * first machine's gift is handed over instead.
 */
#include "tutorials/chapters/TutorialTrigger_01.h"

#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/tasks/TasksManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/screen/UIManager.h"
#include "telemetry/abtests/AbTestManager.h"
#include "tutorials/FirstMachineGift.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialTrigger_01::OnCreate() {
  DependencyManager::OnEverythingLoaded.Add(this, &TutorialTrigger_01::Resume);
  TutorialsEvents::OnTutorialCompleted.Add(this, [this] {
    // When tutorials are skipped, Resume completes stages itself, and a completion coming out of
    // that would lead straight back into it.
    if (!AbTestManager::Instance->SkipTutorials()) Resume();
  });
  TasksManager::OnTaskCompleted.Add(this, [this](const TaskPtr& task) {
    if (task->TaskId == FirstTaskId) TryTrigger("01_08");
  });
  OnTriggerModel.Add(this, &TutorialTrigger_01::TryTrigger);
}

void TutorialTrigger_01::TryTrigger(const std::string& stageName) {
  const auto rule = std::ranges::find(TriggerModels, stageName, &TutorialTriggerModel::StageName);
  if (rule != TriggerModels.end()) TryTriggerAction(*rule);
}

void TutorialTrigger_01::Resume() {
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  if (AbTestManager::Instance->SkipTutorials()) {
    PassIntro();
  } else if (!tutorials.IsCompleted("01_FTUE")) {
    ShowComic();
  }
  if (!tutorials.IsCompleted("01_FTUE_2")) TryTrigger("01_04");
  // A task finished but not yet collected goes straight to 01_08, the stage that its completion
  // asks for during play.
  if (!tutorials.IsCompleted("01_FTUE_3"))
    TryTrigger(TaskBarDialog::Instance->IsTaskReadyToCollect(FirstTaskId) ? "01_08" : "01_07");
}

void TutorialTrigger_01::PassIntro() {
  constexpr std::array IntroStages{"01_000", "01_00", "01_0", "01_001"};
  // The smaller size keeps a short rule list from being indexed past its end.
  for (size_t rule = 0; rule < std::min(IntroStages.size(), TriggerModels.size()); ++rule)
    TriggerModels[rule].ListenForRetriggers = false;
  // Must come before the loop below, which can complete the tutorial; the gift would then be
  // withheld.
  if (!TutorialsManager::Instance->IsCompleted("01_FTUE")) {
    FirstMachineGift::GiveUnits();
    FirstMachineGift::GivePockle();
  }
  // The order matters, because a handler ignores any stage but its current one. A player already
  // at 01_0 passes the first two calls unchanged.
  for (const char* stage : IntroStages) TutorialsManager::Instance->StageCompleted("01_FTUE", stage);
}

void TutorialTrigger_01::ShowComic() {
  PanelsEvents::OnPanelHidden.Add(this, &TutorialTrigger_01::ComicClosed);
  GameStateManager::Instance->ChangeGameState(GameState::MAP, false);
  PanelsEvents::ShowPanel("ComicDialog");
}

void TutorialTrigger_01::ComicClosed() {
  PanelsEvents::OnPanelHidden.Remove(this, &TutorialTrigger_01::ComicClosed);
  // Skipped meanwhile, no stage would ever bring the top bar back.
  if (TutorialsManager::Instance->IsCompleted("01_FTUE")) return;
  UIManager::Instance->HideTopHud();
  TryTrigger("01_000");
}

}  // namespace moonmill
