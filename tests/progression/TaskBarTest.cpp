/*
 * Plays a level through its task bar and checks what the player, the save and the screen show at
 * each step. Finishing a task and collecting it are separate steps: a finished task stays active
 * until its cell is collected, and only the collection pays and counts towards the level. Tests
 * close the reveal with CloseReveal before they go on to balances, shades or a later task. Some
 * then call Resume or Restart and check the same state again from the save.
 */
#include "drive/Finger.h"
#include "engine/ui/Image.h"
#include "progression/LevelFixture.h"
#include "shell/audio/AudioElement.h"
#include "shell/audio/AudioManager.h"
#include "workers/dialog/PocklesDialog.h"

namespace moonmill {

namespace {

using testing::ElementsAre;

using TaskBarTest = LevelFixture;

TEST_F(TaskBarTest, ACollectedTaskPaysOnceAndItsCellKeepsItsPlace) {
  Begin();
  const int coins = CoinBalance();
  const auto cell = CellOf(10);
  cell->Collect();
  // Collecting a task that is not finished changes nothing: the same three ids stay active.
  EXPECT_THAT(ActiveIds(), ElementsAre(10, 11, 12));

  std::vector<int> announced;
  TasksManager::OnTaskCompleted.Add(&Listener,
                                    [&](const TaskPtr& task) { announced.push_back(task->TaskId); });
  Finish(10);
  // Finishing again must not announce again, so the list below holds a single 10.
  Finish(10);
  EXPECT_THAT(announced, ElementsAre(10));
  EXPECT_TRUE(AudioManager::Instance->GetAudioElements("task_complete").at(0)->Source->Playing());
  cell->Collect();
  // A second collection of the same cell adds neither a coin nor a completed task.
  cell->Collect();
  CloseReveal();
  EXPECT_EQ(CoinBalance(), coins + 1);
  EXPECT_EQ(Ladder().GetTasksCompletedInThisLevel(), 1);
  // The exact comparison below covers TaskAction events alone. Its order shows that 13 starts when
  // 10 is completed, before 10 is collected.
  std::erase_if(Analytics->Events, [](const std::string& event) { return !event.starts_with("TaskAction"); });
  EXPECT_THAT(Analytics->Events,
              ElementsAre("TaskAction COMPLETED 10", "TaskAction STARTED 13", "TaskAction COLLECTED 10"));

  Finish(12);
  Resume();
  EXPECT_THAT(ActiveIds(), ElementsAre(11, 12, 13));
  // ActiveIds gives the ids in ascending order here, but the saved order has 13 first, because it
  // took the place of 10 while 11 and 12 stayed put.
  EXPECT_EQ(Player().GetFromPlayerData("TasksOrder"), "[13,11,12]");
  EXPECT_TRUE(TaskBarDialog::Instance->IsTaskReadyToCollect(12));
  EXPECT_TRUE(GlimmetTasksManager::Current()->IsTaskCompleted(10));
  EXPECT_FALSE(GlimmetTasksManager::Current()->IsTaskCompleted(11));
}

TEST_F(TaskBarTest, ThePocklesDialogDimsTheTaskBarAndACollectionBeneathItClosesItFirst) {
  Begin();
  Finish(10);
  PocklesDialog::Show("generator_1");
  Game.RunSeconds(1);
  for (const drive::Target& target : drive::Finger::Reachable()) {
    EXPECT_THAT(target.Path, testing::Not(testing::HasSubstr("TaskBarDialog")));
  }
  // Calls the cell directly, since the finger cannot reach it under the dialog.
  CellOf(10)->Collect();
  CloseReveal();
  Game.RunSeconds(1);
  EXPECT_FALSE(PanelManagerInstance::Instance->IsSomethingShowing());
  EXPECT_EQ(Ladder().GetTasksCompletedInThisLevel(), 1);
}

// Two tasks done and waiting: one hand points, at the task that has waited longer, and then at the other.
TEST_F(TaskBarTest, OneHandPointsAtATime) {
  Begin();
  const auto handsDrawn = [] {
    int drawn = 0;
    for (const auto& cell : TaskBarDialog::Instance->TasksGridItems) {
      const auto hand = cell->GreenArrow;
      // A hand counts as drawn only if its object is active and its image is enabled; one without
      // the other adds 0.
      drawn += hand->ActiveInHierarchy() && hand->Get<engine::Image>()->Enabled();
    }
    return drawn;
  };
  Finish(10);
  Game.RunSeconds(1);
  Finish(11);
  // By now 10 has waited 16.5 seconds and 11 has waited 15.5, so the hand belongs to 10.
  Game.RunSeconds(15.5);
  EXPECT_EQ(handsDrawn(), 1);
  EXPECT_TRUE(CellOf(10)->GreenArrow->Get<engine::Image>()->Enabled());
  CellOf(10)->Collect();
  CloseReveal();
  Game.RunSeconds(1);
  EXPECT_EQ(handsDrawn(), 1);
}

// The shade behind the cells hides the floor. Once the last cell has gone, it would be an empty band over it.
TEST_F(TaskBarTest, OnlyTheLevelBarKeepsAShadeOnceNoCellShows) {
  Begin();
  const auto shades = [&] {
    Game.RunSeconds(0.5);
    const TaskBarDialog& bar = *TaskBarDialog::Instance;
    // What passes beneath is unseen, or a machine's panel shows through as a ghost.
    for (const auto& shade : {bar.Shade, bar.BarShade}) EXPECT_EQ(shade->Get<engine::Image>()->Color.A, 1);
    return std::pair(bar.Shade->ActiveInHierarchy(), bar.BarShade->ActiveInHierarchy());
  };
  EXPECT_EQ(shades(), std::pair(true, false));
  FinishAndCollect(10);
  FinishAndCollect(11);
  CloseReveal();
  for (const int id : {12, 13}) FinishAndCollect(id);
  // Four of the five tasks are collected and 14 still has a cell, so the shade behind the cells
  // stays.
  EXPECT_EQ(shades(), std::pair(true, false));
  FinishAndCollect(14);
  CloseReveal();
  EXPECT_TRUE(Ladder().IsLevelComplete());
  EXPECT_EQ(shades(), std::pair(false, true));
  Resume();
  EXPECT_EQ(shades(), std::pair(false, true));
}

TEST_F(TaskBarTest, RestartsTheTasksOfAnUnfinishedLevelOnly) {
  Begin();
  // Saves a level with no active tasks and a last index of 4, the last of five counted from 0.
  // Only the collected count differs: 5 leaves the level complete and empty, while 4 starts it
  // again at 10 with the count back at 0.
  const auto resumeWithoutTasks = [&](int collected) {
    Player().SetCounter("TasksCompleted_0", collected);
    Player().SetCounter("LastTaskIndex_0", 4);
    Player().SetPlayerData("active_tasks", std::string("[]"));
    Restart();
  };
  resumeWithoutTasks(5);
  EXPECT_THAT(ActiveIds(), ElementsAre());
  EXPECT_TRUE(Ladder().IsLevelComplete());

  resumeWithoutTasks(4);
  EXPECT_THAT(ActiveIds(), ElementsAre(10, 11, 12));
  EXPECT_EQ(Ladder().GetTasksCompletedInThisLevel(), 0);
}

TEST_F(TaskBarTest, GoesOnAfterAnUnreadableSaveAndAnUnknownId) {
  // No task has the id 99. With the active list unreadable, the restart goes on after 12, passes
  // over 99 and starts 13 and 14.
  SetConfig("progression", "[" + Level(0, "10, 11, 12, 99, 13, 14") + "]");
  Begin();
  Player().SetPlayerData("active_tasks", std::string("[{"));
  Game.Log.Allow("*");
  Restart();
  EXPECT_THAT(ActiveIds(), ElementsAre(13, 14));
}

}  // namespace

}  // namespace moonmill
