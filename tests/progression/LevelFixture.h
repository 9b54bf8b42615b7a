#pragma once

#include <gmock/gmock.h>

#include "core/analytics/AnalyticsManager.h"
#include "core/panels/PanelsManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "engine/scene/Scenes.h"
#include "progression/ProgressionManager.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/taskbar/TaskGridItem.h"
#include "progression/tasks/GlimmetTasksManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace moonmill {

// The whole game on a ladder of two short levels, for a player who is past the tutorials. Tasks 10 to 14 and
// 20 to 24 each want one frenzy and pay 1 coin; the milestones, after 2 and after 3 more, pay 100 and 1000
// coins.
class LevelFixture : public support::GameTest {
 public:
  LevelFixture() {
    std::string tasks;
    for (const int id : {10, 11, 12, 13, 14, 20, 21, 22, 23, 24}) {
      tasks += (tasks.empty() ? "" : ",") + Task("Frenzy", id, 1, R"("Reward": )" + Coins(1));
    }
    SetTasks(3, tasks);
    SetConfig("progression",
              "[" + Level(0, "10, 11, 12, 13, 14") + "," + Level(1, "20, 21, 22, 23, 24") + "]");
  }

  static std::string Coins(int amount) {
    return R"({"$type": "CurrencyTransaction", "CurrencyKey": "upgrade", "Amount": )" +
           std::to_string(amount) + "}";
  }

  static std::string Task(const std::string& kind, int id, int objective,
                          const std::string& more = R"("Amount": 0)") {
    return R"({"$type": ")" + kind + R"(TaskModel", "TaskId": )" + std::to_string(id) + R"(, "Objective": )" +
           std::to_string(objective) + ", " + more + "}";
  }

  static std::string Level(int number, const std::string& taskIds) {
    return R"({"LevelNumber": )" + std::to_string(number) + R"(, "TaskIds": [)" + taskIds + R"(],
        "MinAmountTasksNeeded": 5, "Layout": "level_0", "Background": "01",
        "Generators": ["generator_1", "generator_2", "generator_3"],
        "Pockles": [{"GeneratorId": "generator_1", "Pockles": ["pockle_1"]},
                    {"GeneratorId": "generator_2", "Pockles": ["pockle_3"]},
                    {"GeneratorId": "generator_3", "Pockles": ["pockle_2"]}],
        "Milestones": [{"TaskAmountRequirement": 2, "Reward": )" +
           Coins(100) + R"(},
                       {"TaskAmountRequirement": 3, "Reward": )" +
           Coins(1000) + "}]}";
  }

  void SetTasks(int simultaneous, const std::string& tasks) {
    SetConfig("tasks",
              R"({"SimultaneousTasks": )" + std::to_string(simultaneous) + R"(, "Tasks": [)" + tasks + "]}");
  }

  void Begin() {
    Boot();
    for (const char* seen : {"DialogSequence_01", "DialogSequence_02", "DialogSequence_03",
                             "QuickTip_4_Shown", "CoinsReminder_Shown"}) {
      Player().SetFlag(seen, true);
    }
    Resume();
  }

  // Restarts, and waits for the loading screen to go.
  void Resume() {
    Restart();
    AnalyticsManager::Instance->AnalyticsServices.push_back(Analytics);
    Game.RunSeconds(3);
  }

  static GlimmetPlayerManager& Player() { return *GlimmetPlayerManager::Instance; }
  static ProgressionManager& Ladder() { return *ProgressionManager::Instance; }
  static int CoinBalance() { return Player().GetCurrencyBalance("upgrade"); }

  static std::vector<int> ActiveIds() {
    std::vector<int> ids;
    for (const TaskPtr& task : TasksManager::Instance->ActiveTasks()) ids.push_back(task->TaskId);
    return ids;
  }

  static engine::Ref<TaskGridItem> CellOf(int taskId) {
    for (const auto& cell : TaskBarDialog::Instance->TasksGridItems) {
      if (cell->TaskModel() && cell->TaskModel()->TaskId == taskId) return cell;
    }
    return {};
  }

  static void Finish(int taskId) { TasksManager::Instance->UpdateProgress(CellOf(taskId)->TaskModel(), 1); }

  static bool Shows(const std::string& panel) {
    return PanelManagerInstance::Instance->MainPanelManager->IsSamePanel(panel);
  }

  // Waits for a reveal and taps through it.
  void CloseReveal() {
    Drive("wait until /panel == RevealPanel within 6");
    Drive("tap Continue until /panel != RevealPanel within 30");
  }

  void FinishAndCollect(int taskId) {
    // The dialog queue does not hear a request that comes on the heels of a hide.
    Game.RunSeconds(0.5);
    Finish(taskId);
    CellOf(taskId)->Collect();
    CloseReveal();
  }

  // Leaves the player at the goal of the current level, with no milestone claimed.
  void ResumeAtGoal() {
    Player().SetCounter("TasksCompleted_" + std::to_string(Ladder().GetCurrentProgressionLevelNumber()), 5);
    Resume();
  }

  std::shared_ptr<EventRecorder> Analytics = std::make_shared<EventRecorder>();
};

}  // namespace moonmill
