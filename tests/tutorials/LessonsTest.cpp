#include <regex>

#include "drive/bot/Bot.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "progression/ProgressionManager.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tasktypes/FloorTaskModels.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "support/Folders.h"
#include "support/GameTest.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/highlights/TutorialArrow.h"
#include "tutorials/narrator/NarratorDialog.h"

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
  static size_t HandsShown() { return engine::Scenes::FindAll<TutorialArrow>().size(); }
  // Whether a text on screen names Gobbert while the map does not show him.
  static bool NamesGobbertOutOfView() {
    const auto gobbert = engine::Scenes::Top().FindBelow("GobbertMap");
    const engine::Vec3 seen = engine::Camera::Filming(*gobbert)->WorldToViewport(gobbert->WorldPosition());
    const bool inView = seen.X > 0.05f && seen.X < 0.95f && seen.Y > 0.05f && seen.Y < 0.95f;
    const auto labels = engine::Scenes::FindAll<engine::Label>();
    return !inView && std::ranges::any_of(labels, [](const auto& label) {
      return label->Text().find("Gobbert") != std::string::npos;
    });
  }
};

// How many "Tap to continue" a player can see.
size_t TapHintsSeen() {
  const auto seen = [](const engine::Label& label) {
    for (auto object = label.Object().Parent(); object; object = object->Parent()) {
      const auto group = object->Get<engine::CanvasGroup>();
      if (object->Scale().X <= 0 || (group && group->Alpha() <= 0)) return false;
    }
    return label.Text() == "Tap to continue" && label.Color.A > 0 && label.Object().Scale().X > 0;
  };
  return std::ranges::count_if(engine::Scenes::FindAll<engine::Label>(),
                               [&](const auto& label) { return seen(*label); });
}

// The lesson on prizes waits behind the first prize's reveal, rather than asking for a tap beside it.
TEST_F(LessonsTest, ThePrizeLessonWaitsForItsReveal) {
  EnterTheMill();
  Drive(
      "follow until /tutorial == \"\" within 300\nplay until /tutorial == \"03_Rage_2\" within 60\n"
      "follow until /tutorial == \"\" within 10\nplay until /tutorial == \"09_TaskProgression\" within 300\n"
      "wait until /panel == \"RevealPanel\" within 5\nwait 1.5");
  EXPECT_EQ(TapHintsSeen(), 1U);
  Drive("tap Continue until /panel == \"09_00\" within 5\nwait 0.5");
  EXPECT_EQ(TapHintsSeen(), 1U);
  Drive("follow until /tutorial == \"\" within 10");
}

// The story introduces Gobbert while the map shows him.
TEST_F(LessonsTest, GobbertIsInViewWhenHeIsNamed) {
  Boot();
  Drive("wait until /panel == \"ComicDialog\" within 2\nfollow until /stage == \"01_00\" within 60");
  while (Stage() == "01_00") {
    const auto lineIsUp = [] {
      const auto dialog = engine::Scenes::FindFirst<NarratorDialog>();
      return dialog && dialog->DialogBubble->Scale().X >= 1;
    };
    ASSERT_TRUE(Game.RunUntil([&] { return Stage() != "01_00" || lineIsUp(); }, 5));
    EXPECT_FALSE(NamesGobbertOutOfView()) << engine::Scenes::FindFirst<NarratorDialog>()->TextLabel->Text();
    Drive("tap Continue\nwait 0.5");
  }
  Drive("wait until /stage == \"01_0\" within 5\nwait 1.5");
  EXPECT_FALSE(NamesGobbertOutOfView());
}

// The kettle's button goes while its next piece is made; the hand goes with it, and comes back with it.
TEST_F(LessonsTest, TheHandPointsAtTheKettleOnlyWhileItsButtonShows) {
  EnterTheMill();
  Drive("follow until /stage == \"01_02\" within 60\nwait 1");
  EXPECT_EQ(HandsShown(), 1U);
  Drive("tap Collect\nwait 0.3");
  EXPECT_EQ(HandsShown(), 0U);
  ASSERT_TRUE(Game.RunUntil([] { return HandsShown() == 1; }, 5));
  Drive("wait 0.5\ntap Collect\nwait until /stage == \"01_04\" within 5");
}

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

// Level 0's first milestone, reached with the reveal that lets the ads lesson begin: the milestone lesson,
// which shares its layer, comes once the ads lesson is over instead of taking the place of its first stage.
TEST_F(LessonsTest, TheMilestoneLessonWaitsForTheAdsLesson) {
  const std::string ladder =
      engine::ReadFile(support::TestsFolder() + "/../content/config/progression.json").Bytes;
  // The milestone asks for the fourth task, the one whose reveal lets the ads lesson begin, so that both
  // come together.
  const std::string ordered = std::regex_replace(ladder, std::regex(R"("TaskIds": \[[^\]]*\])"),
                                                 R"("TaskIds": [2, 1, 5, 4, 3, 6, 7, 8, 9, 10, 11, 12, 13])",
                                                 std::regex_constants::format_first_only);
  SetConfig("progression",
            std::regex_replace(ordered, std::regex(R"("TaskAmountRequirement": 3)"),
                               R"("TaskAmountRequirement": 4)", std::regex_constants::format_first_only));
  // The third machine is beyond the player's coins until the pedlar's gift.
  SetConfig("generator_unlock_costs",
            R"([{"Name": "generator_1", "Price": 0}, {"Name": "generator_2", "Price": 0},
                {"Name": "generator_3", "Price": 10000000.0}, {"Name": "generator_4", "Price": 60000}])");
  SetConfig("adhoc_ads", R"({"Ads": [{"Level": 0, "AdCooldown": 120, "StayTime": 40, "Ads": [
      {"Id": "PointsFlat", "Prob": 1, "IsFree": true, "Data": {"Amount": 10000000}}]}]})");
  Boot();
  Drive("play until /stage == \"05_00\" within 600");
  ASSERT_TRUE(ProgressionManager::Instance->IsMilestoneComplete(0))
      << "the milestone comes later: pick another order";
  Drive("follow until /stage == \"05_03\" within 30");
  Drive(
      "follow until /panel == \"StarterPackDialog\" within 30\nwait 1\n"
      "tap Close until /stage == \"05_05\" within 3\n"
      "follow until /tutorial == \"09_TaskProgression\" within 30");
  EXPECT_TRUE(TutorialsManager::Instance->IsCompleted("05_Ads"));
  Drive("follow until /tutorial == \"\" within 30");
  EXPECT_TRUE(TutorialsManager::Instance->IsCompleted("09_TaskProgression"));
}

}  // namespace
}  // namespace moonmill
