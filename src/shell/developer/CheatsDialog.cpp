/*
 * Carries out the testers' cheats on generators, the bottle, rage, tutorials and level progress,
 * and opens the panel outside production. Buttons reach the methods through the actions named in
 * `Fields`. `CompleteLevel` takes the longest path: on level 0 it goes through `SkipLvl1`, which
 * deals with tutorials and popups first, and both ways lead to `CompleteAllTasks`, which pays the
 * rewards and shows the level-advance button. The panel itself keeps just the switch for the
 * bottle labels; the other effects live in the managers it calls.
 */
#include "shell/developer/CheatsDialog.h"
#include "progression/ProgressionKeys.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/tasks/TasksManager.h"

#include <algorithm>
#include <string>

#include "core/configuration/SdkConfiguration.h"
#include "core/configuration/SdkManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/Constants.h"
#include "core/helpers/GameModeManager.h"
#include "core/helpers/TimeHelper.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/PlayerManager.h"
#include "data/transactions/TransactionResultModel.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/helpers/SceneMarkers.h"
#include "progression/ProgressionManager.h"
#include "shell/rating/GlimmetRateUsManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

void CountOneMore(const std::string& counter) {
  PlayerManager::Instance->SetCounter(counter, 1, GameModeManager::CurrentGameMode(), true);
}

void ShowLevelAdvance() {
  // Inactive objects are searched too, since a hidden button is the one that needs showing.
  for (const auto& stub : engine::Scenes::FindAll<AdvanceLevelStub>(engine::Include::Inactive))
    stub->Object().SetActive(true);
}

// Gives null for an id that the tasks model doesn't hold, so callers check before use.
TaskPtr ConfiguredTask(int taskId) {
  const TaskList& tasks = TasksManager::Instance->TasksModel().Tasks;
  const auto found = std::ranges::find(tasks, taskId, &ITaskModel::TaskId);
  return found == tasks.end() ? nullptr : *found;
}

// A task without a reward yields an empty result, which `CompleteAllTasks` can pass to the reveal
// panel like any other.
TransactionResultModel GrantRewardOf(const ITaskModel& task) {
  return task.Reward ? task.Reward->ApplyTransaction("", true) : TransactionResultModel();
}

}  // namespace

void CheatsDialog::Fields(engine::Archive& archive) {
  archive("PlayerLabel", PlayerLabel);
  archive("TimeTravelLabel", TimeTravelLabel);
  archive.Action("UnlockAllGenerators", &CheatsDialog::UnlockAllGenerators);
  archive.Action("MaxAllGenerators", &CheatsDialog::MaxAllGenerators);
  archive.Action("FillJar", &CheatsDialog::FillJar);
  archive.Action("FillRage", &CheatsDialog::FillRage);
  archive.Action("ToggleBottleCapacity", &CheatsDialog::ToggleBottleCapacity);
  archive.Action("CompleteLevel", &CheatsDialog::CompleteLevel);
  archive.Action("SkipAllTutorials", &CheatsDialog::SkipAllTutorials);
}

void CheatsDialog::UpdateTimeTravel() {
  TimeTravelLabel->SetText(
      "Time Travel: " +
      FormatHelper::Instance->FormatTimer(PlayerManager::Instance->GetTimer(TimersConstants::TIME_TRAVEL)));
}

void CheatsDialog::UnlockAllGenerators() {
  const auto generators = GeneratorManager::Instance;
  for (const auto& generator : generators->GetGenerators()) {
    // Passes over what is already owned, so this cheat doesn't raise existing amounts.
    if (generators->GetGeneratorAmount(generator->Name) == 0)
      generators->PurchaseGenerator(generator->Name, 1, true);
  }
}

void CheatsDialog::MaxAllGenerators() {
  const auto generators = GeneratorManager::Instance;
  for (const auto& generator : generators->GetGenerators()) {
    // Buys the difference to 99: a generator at 40 gets 59 more.
    generators->PurchaseGenerator(generator->Name, 99 - generators->GetGeneratorAmount(generator->Name),
                                  true);
  }
}

void CheatsDialog::FillJar() {
  const auto bottle = BottleManagerSingleton::Instance->bottleManager;
  // Adds just the room that is left: a bottle of size 50 holding 30 gets 20.
  bottle->AddGlimmetToBottle("Donut_1", bottle->CurrentBottleSize() - bottle->CurrentAmountDropsInBottle(), 1,
                             "CheatDialog");
}

void CheatsDialog::FillRage() { Rage::Instance->AddGlimmetToRage(100, false); }

void CheatsDialog::ToggleBottleCapacity() {
  // The switch starts off, so the first press shows the labels and the next hides them.
  _bottleLabelsEnabled = !_bottleLabelsEnabled;
  for (const auto& bottle : engine::Scenes::FindAll<BottleManager>()) {
    if (bottle->CapacityLabel) bottle->CapacityLabel->Object().SetActive(_bottleLabelsEnabled);
  }
}

void CheatsDialog::CompleteLevel() {
  if (ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0) {
    SkipLvl1();
  } else {
    CompleteAllTasks();
  }
}

void CheatsDialog::SkipLvl1() {
  for (const char* id :
       {"01_FTUE", "01_FTUE_2", "01_FTUE_3", "02_Tap", "03_Rage", "03_Rage_2", "05_Ads", "04_Pockles"}) {
    TutorialsManager::Instance->SkipTutorial(id);
  }
  GlimmetRateUsManager::IncreaseTimesShowed();
  // The starter pack popup gets both a count and a last-shown time, as though the player had just
  // seen it.
  CountOneMore(engine::Format(CountersConstants::POPUP_SHOWN, "starter_pack"));
  PlayerManager::Instance->SetTimer(engine::Format(TimersConstants::POPUP_LAST_SHOWN, "starter_pack"),
                                    TimeHelper::GetTimeInServer());
  CompleteAllTasks();
  // Needed here as well, because `CompleteAllTasks` returns before showing the button when the
  // level has no tasks or its last one isn't configured.
  ShowLevelAdvance();
}

// Pays the tasks before the last without a panel, then shows the last one's reward in the reveal
// panel. A level without tasks returns before anything is destroyed or paid.
void CheatsDialog::CompleteAllTasks() {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level || level->TaskIds.empty()) return;
  const auto taskBar = TaskBarDialog::Instance;
  int alreadyCompleted = ProgressionManager::Instance->GetTasksCompletedInThisLevel();
  for (const auto& child : TasksManager::Instance->Object().Children()) engine::Destroy(child);

  // With 5 tasks needed and 8 listed, the loop covers indexes 0 to 3; with 1 needed it doesn't
  // run. The `min` keeps the index inside the list. The list's final task is handled after the
  // loop.
  const int beforeLast = std::min(level->MinAmountTasksNeeded - 1, static_cast<int>(level->TaskIds.size()));
  for (int index = 0; index < beforeLast; ++index) {
    const TaskPtr task = ConfiguredTask(level->TaskIds[index]);
    if (!task) continue;
    // Completed tasks are known here only by their number, so the first ones found off the task
    // bar are taken for them. With 2 completed, two such tasks are passed over without a second
    // reward, while a task still on the bar is paid.
    if (alreadyCompleted > 0 && !taskBar->IsTaskActive(task->TaskId)) {
      --alreadyCompleted;
      continue;
    }
    GrantRewardOf(*task);
    taskBar->TaskCollected(task);
    CountOneMore(ProgressionKeys::TasksCompletedEver);
  }

  const TaskPtr last = ConfiguredTask(level->TaskIds.back());
  if (!last) return;
  GlimmetRevealPanel::Show(GrantRewardOf(*last), PanelBehavior::KeepInStack);
  ShowLevelAdvance();
}

void CheatsDialog::SkipAllTutorials() {
  PlayerManager::Instance->SetFlag("MapAppointment_potions_1", true);
  const auto tutorials = TutorialsManager::Instance;
  for (const auto& tutorial : tutorials->Tutorials) tutorials->SkipTutorial(tutorial.TutorialId);
}

void CheatsDialog::OnEnable() {
  PlayerManager::OnTimeTravelApplied.Add(this, &CheatsDialog::UpdateTimeTravel);
  PlayerLabel->SetText(PlayerManager::Instance->GetPlayerId());
  // The event reports later changes only, so the label is filled once here.
  UpdateTimeTravel();
}

void CheatsDialog::OnDisable() { PlayerManager::OnTimeTravelApplied.RemoveAll(this); }

void OpenCheatsDialog::OpenCheats() {
  // Tested at each press; an environment name other than exactly "prod" lets the panel open.
  if (SdkManager::Instance->Configuration->Environment != "prod")
    PanelsEvents::ShowPanel("CheatsDialog", PanelBehavior::KeepInStack);
}

}  // namespace moonmill
