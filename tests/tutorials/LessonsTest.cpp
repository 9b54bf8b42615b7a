#include "drive/bot/Bot.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tasktypes/FloorTaskModels.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "support/GameTest.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {
namespace {

// The first lessons of a new game, as a new player meets them.
class LessonsTest : public support::GameTest {
 protected:
  LessonsTest() { Game.SetSkipTutorials(false); }

  void EnterTheMill() {
    Boot();
    Drive(
        "wait until /panel == \"ComicDialog\" within 2\nfollow until /stage == \"01_0\" within 60\nwait 1\n"
        "tap Mill");
  }
  static TaskPtr BottleTapTask() {
    for (const TaskPtr& task : TasksManager::Instance->ActiveTasks()) {
      if (std::dynamic_pointer_cast<BottleTapTaskModel>(task)) return task;
    }
    return nullptr;
  }
  static std::string Stage() { return TutorialsManager::Instance->StageRunning(); }
};

// Taps on the bottle count for a task only once the frenzy has been taught, so no such task may ask for
// them while the lessons have the player tapping it.
TEST_F(LessonsTest, NoTaskAsksForBottleTapsBeforeTheyCount) {
  EnterTheMill();
  Drive("follow until /stage == \"02_01\" within 90");
  for (const char* stage : {"02_02", "03_01", "03_02"}) {
    Drive("follow until /stage == \"" + std::string(stage) + "\" within 60");
    EXPECT_EQ(BottleTapTask(), nullptr) << "at " << stage;
  }
  // Once it comes, the bottle-tap task counts every tap.
  drive::Bot bot(Game);
  ASSERT_TRUE(bot.PlayUntil(
      [] {
        return BottleTapTask() && !TutorialsManager::Instance->IsAnyTutorialRunning() &&
               !PanelManagerInstance::Instance->IsSomethingShowing();
      },
      600));
  const TaskPtr task = BottleTapTask();
  const double before = task->Amount;
  Drive("tap Vessel/Tap\nwait 0.5");
  EXPECT_EQ(task->Amount, before + 1);
}

}  // namespace
}  // namespace moonmill
