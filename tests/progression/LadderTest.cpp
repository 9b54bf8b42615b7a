/*
 * Checks the ladder of levels: milestones, claims, advancing, and a configuration that changes
 * under a saved player. Most tests set counters and flags directly and then restart, since the
 * ladder is fitted to the configuration and new tasks are dealt on loading. The last fixture
 * replays one advance again and again, quitting at a later moment in each round, to show that a
 * half-finished advance is completed without paying twice.
 */
#include "core/startup/DependencyManager.h"
#include "engine/ui/Button.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "progression/LevelFixture.h"
#include "progression/levelbar/PrestigeDialog.h"
#include "progression/levelbar/ProgressionBarDialog.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class LadderTest : public LevelFixture {
 public:
  static int Gems() { return Player().GetCurrencyBalance("hard"); }
};

TEST_F(LadderTest, MilestoneRequirementsAddUp) {
  Boot();
  const struct {
    int Collected, Completed, LeftForSecond;
    bool LevelComplete;
  } cases[] = {{0, 0, 5, false}, {2, 1, 3, false}, {4, 1, 1, false}, {5, 2, 0, true}, {6, 2, -1, true}};
  for (const auto& expected : cases) {
    Player().SetCounter("TasksCompleted_0", expected.Collected);
    EXPECT_EQ(Ladder().GetMilestonesCompletedInThisLevel(), expected.Completed);
    EXPECT_EQ(Ladder().GetTaskLeftToCompleteMilestone(1), expected.LeftForSecond);
    EXPECT_EQ(Ladder().IsLevelComplete(), expected.LevelComplete);
  }
}

TEST_F(LadderTest, AMilestonePaysOnce) {
  Boot();
  const int coins = CoinBalance();
  EXPECT_TRUE(Ladder().TryClaimMilestoneAtIndex(0));
  // Index 0 has been claimed by now, and -1 and 2 lie outside the two milestones; none of them may
  // pay.
  for (const int index : {0, -1, 2}) EXPECT_FALSE(Ladder().TryClaimMilestoneAtIndex(index));
  EXPECT_EQ(CoinBalance(), coins + 100);
  EXPECT_EQ(Ladder().GetCurrentActiveMilestoneToShowInTheUI(), 1);
  Ladder().TryClaimMilestoneAtIndex(1);
  // With the last milestone claimed the index stays at 1, so the bar still has a valid milestone
  // to show.
  EXPECT_EQ(Ladder().GetCurrentActiveMilestoneToShowInTheUI(), 1);
}

TEST_F(LadderTest, FollowsAConfigurationThatLostOrGainedLevels) {
  Begin();
  // The ladder has only levels 0 and 1, so the saved 9 is brought down to 1 on the restart.
  Player().SetCounter("CurrentProgressionLevel", 9);
  Player().SetFlag("REACHED_MAX_LEVEL", true);
  Restart();
  EXPECT_EQ(Ladder().GetCurrentProgressionLevelNumber(), 1);
  EXPECT_THAT(ActiveIds(), ElementsAre(20, 21, 22));
  EXPECT_TRUE(Player().GetFlag("REACHED_MAX_LEVEL"));

  // With a level 2 to go to, level 1 is no longer the end, and loading takes the flag back.
  SetConfig("progression", "[" + Level(0, "10") + "," + Level(1, "20") + "," + Level(2, "21") + "]");
  Restart();
  EXPECT_FALSE(Player().GetFlag("REACHED_MAX_LEVEL"));
}

TEST_F(LadderTest, AnAdvanceDropsTheOldLevelAndItsTutorials) {
  Game.SetSkipTutorials(false);
  Boot();
  Ladder().TryClaimMilestoneAtIndex(0);
  // The recorder joins after the boot, so it hears only the advance.
  AnalyticsManager::Instance->AnalyticsServices.push_back(Analytics);
  Ladder().AdvanceNextProgressionLevel();
  EXPECT_THAT(Analytics->Events, IsSupersetOf({"GAME_LEVEL_COMPLETED 0", "GAME_LEVEL_UNLOCKED 1"}));
  // The advance leaves no task active and drops the claims; the new level's first three tasks
  // appear only after the restart.
  EXPECT_THAT(ActiveIds(), ElementsAre());
  EXPECT_FALSE(Ladder().IsMilestoneClaimed(0));
  EXPECT_TRUE(TutorialsManager::Instance->IsCompleted("05_Ads"));
  EXPECT_FALSE(TutorialsManager::Instance->IsCompleted("04_Pockles"));
  Restart();
  EXPECT_THAT(ActiveIds(), ElementsAre(20, 21, 22));
}

TEST_F(LadderTest, TheLastLevelRepeats) {
  SetConfig("progression", "[" + Level(0, "10, 11, 12, 13, 14") + "]");
  Begin();
  ResumeAtGoal();
  Ladder().AdvanceNextProgressionLevel();
  Restart();
  // The recorder outlives the restart, so this covers the advance and the loading after it: a
  // repeated level is not reported as unlocked.
  EXPECT_THAT(Analytics->Events, testing::Not(Contains("GAME_LEVEL_UNLOCKED 1")));
  EXPECT_EQ(Ladder().GetCurrentProgressionLevelNumber(), 0);
  EXPECT_EQ(Ladder().GetTasksCompletedInThisLevel(), 0);
  EXPECT_TRUE(Player().GetFlag("REACHED_MAX_LEVEL"));
  // No new building was cleared, so the map must not be told to animate one.
  EXPECT_FALSE(Player().GetFlag("ShowClearedBuildingAnimation"));
  EXPECT_THAT(ActiveIds(), ElementsAre(10, 11, 12));
}

// The level-complete dialog says where its advance leads: to a new mill, or at the last level to the same
// again.
TEST_F(LadderTest, TheLevelCompleteDialogSaysWhatComesNext) {
  Begin();
  const auto opened = [this] {
    // Each call restarts the game, which closes the previous dialog and brings the shorter ladder
    // into effect for the second call.
    ResumeAtGoal();
    Drive("tap AdvanceLevel until /panel == PrestigeDialog within 10");
    return engine::Scenes::FindFirst<PrestigeDialog>()->Description->Key();
  };
  EXPECT_EQ(opened(), "PrestigeDialog_Description");
  SetConfig("progression", "[" + Level(0, "10, 11, 12, 13, 14") + "]");
  EXPECT_EQ(opened(), "PrestigeDialog_Description_Last");
}

class InterruptedAdvanceTest : public LadderTest {
 public:
  InterruptedAdvanceTest() {
    // Counts each loading step that finishes, across restarts too, so progress in loading shows
    // even while the save stays the same.
    DependencyManager::OnSomethingFinished.Add(&Listener, [this] { ++_stepsLoaded; });
  }

  // What a quit would save, and how far a load has come, which decides who takes part in that save.
  std::string Moment() const {
    return engine::ToJson(*Player().GetPlayerInfoModel()) + std::to_string(_stepsLoaded);
  }

  // The second call stands for a double tap and must not pay or advance again.
  void TapAdvanceTwice() {
    Drive("tap AdvanceLevel until /panel == PrestigeDialog within 10");
    _dialog = engine::Scenes::FindFirst<PrestigeDialog>();
    _dialog->AdvanceNextLevel();
    _dialog->AdvanceNextLevel();
  }

  // Plays on to the frame of that many changes of the moment; false when the new level has loaded before.
  bool RunUntilChange(int changes) {
    std::string moment = Moment();
    const auto reached = [&] {
      // Without a finger, whose taps take several frames.
      if (const auto next = engine::Scenes::Find("Continue")) next->Get<engine::Button>()->OnClick.Raise();
      const std::string before = std::exchange(moment, Moment());
      if (moment != before) --changes;
      // The old level also counts as loaded, so the dialog must be gone before Loaded can speak
      // for the new one.
      return changes <= 0 || (!_dialog && Game.Loaded());
    };
    EXPECT_TRUE(Game.RunUntil(reached, 60));
    return changes <= 0;
  }

  void StartFrom(const support::TemporaryFolder& save) {
    // The game is stopped before its folder is replaced, so it cannot write the last round's state
    // into the fresh copy.
    Game.Kill();
    std::filesystem::remove_all(DataFolder.Path());
    std::filesystem::copy(save.Path(), DataFolder.Path(), std::filesystem::copy_options::recursive);
    Game.Start();
    Boot();
  }

 private:
  int _stepsLoaded = 0;
  engine::Ref<PrestigeDialog> _dialog;
};

TEST_F(InterruptedAdvanceTest, PaysOnceAndEmptiesTheFactoryAtWhicheverFrameTheGameIsQuit) {
  Begin();
  // The third generator and the billion points are there to be lost, so that a factory that was
  // not emptied stands out from a new one.
  GeneratorManager::Instance->PurchaseGenerator("generator_3", 1, true);
  ResourceManager::Instance->ModifyResource("points", 1e9);
  ResumeAtGoal();
  // Quitting brings the save up to date before it is copied as the starting point of the rounds.
  Game.Quit();
  const support::TemporaryFolder atGoal;
  std::filesystem::copy(DataFolder.Path(), atGoal.Path(), std::filesystem::copy_options::recursive);

  // What the ads manager says when it is destroyed before its turn to load.
  Game.Log.Allow("AdsService IS NULL");
  bool interrupted = true;
  // Each round starts from the same save and quits one change later. The round in which the new
  // level loads first is still checked, and then the loop ends.
  for (int changes = 0; interrupted; ++changes) {
    SCOPED_TRACE("quit after " + std::to_string(changes) + " changes");
    StartFrom(atGoal);
    TapAdvanceTwice();
    // Counted after both taps, so a payment made later, by the loading, the restart or a repeated
    // advance, breaks the comparison below.
    const int gems = Gems();
    interrupted = RunUntilChange(changes);
    Restart();
    // Level 0 here means that the quit came before the advance was saved, so the player advances
    // again and this time runs it to the end.
    if (Ladder().GetCurrentProgressionLevelNumber() == 0) {
      TapAdvanceTwice();
      RunUntilChange(INT_MAX);
    }

    ASSERT_EQ(Ladder().GetCurrentProgressionLevelNumber(), 1);
    ASSERT_EQ(Gems(), gems);
    ASSERT_EQ(Player().GetItemBalance("decomode"), 1);
    ASSERT_FALSE(Player().GetFlag("LevelRewardClaimed"));
    ASSERT_EQ(Player().GetCounter(CountersConstants::SOFT_RESET_AMOUNT), 1);
    ASSERT_EQ(GeneratorManager::Instance->GetGeneratorAmount("generator_1"), 1);
    ASSERT_EQ(GeneratorManager::Instance->GetGeneratorAmount("generator_3"), 0);
    ASSERT_LT(ResourceManager::Instance->GetResourceAmount("points"), 1e6);
    ASSERT_THAT(ActiveIds(), ElementsAre(20, 21, 22));
  }
}

}  // namespace

}  // namespace moonmill
