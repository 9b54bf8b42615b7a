#include "progression/tasks/TasksManager.h"
#include "progression/tasktypes/FloorTaskModels.h"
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
  Drive("follow until /tutorial == \"\" within 10\nplay until /tutorial == \"03_Rage_2\" within 60");
  const TaskPtr task = BottleTapTask();
  ASSERT_NE(task, nullptr);
  Drive(
      "wait until /panel == \"03_03\" within 5\nfollow until /tutorial == \"\" within 10\nwait 1\ntap "
      "Vessel/Tap\nwait 0.5");
  EXPECT_GT(task->Amount, 0);
}

}  // namespace
}  // namespace moonmill
