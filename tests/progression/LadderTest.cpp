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

  void OpenLevelCompleteDialog() { Drive("tap AdvanceLevel\nwait 1\nexpect /panel == PrestigeDialog"); }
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
  for (const int index : {0, -1, 2}) EXPECT_FALSE(Ladder().TryClaimMilestoneAtIndex(index));
  EXPECT_EQ(CoinBalance(), coins + 100);
  EXPECT_EQ(Ladder().GetCurrentActiveMilestoneToShowInTheUI(), 1);
  Ladder().TryClaimMilestoneAtIndex(1);
  EXPECT_EQ(Ladder().GetCurrentActiveMilestoneToShowInTheUI(), 1);
}

TEST_F(LadderTest, FollowsAConfigurationThatLostOrGainedLevels) {
  Begin();
  Player().SetCounter("CurrentProgressionLevel", 9);
  Player().SetFlag("REACHED_MAX_LEVEL", true);
  Restart();
  EXPECT_EQ(Ladder().GetCurrentProgressionLevelNumber(), 1);
  EXPECT_THAT(ActiveIds(), ElementsAre(20, 21, 22));
  EXPECT_TRUE(Player().GetFlag("REACHED_MAX_LEVEL"));

  SetConfig("progression", "[" + Level(0, "10") + "," + Level(1, "20") + "," + Level(2, "21") + "]");
  Restart();
  EXPECT_FALSE(Player().GetFlag("REACHED_MAX_LEVEL"));
}

TEST_F(LadderTest, AnAdvanceDropsTheOldLevelAndItsTutorials) {
  Game.SetSkipTutorials(false);
  Boot();
  Ladder().TryClaimMilestoneAtIndex(0);
  AnalyticsManager::Instance->AnalyticsServices.push_back(Analytics);
  Ladder().AdvanceNextProgressionLevel();
  EXPECT_THAT(Analytics->Events, IsSupersetOf({"GAME_LEVEL_COMPLETED 0", "GAME_LEVEL_UNLOCKED 1"}));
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
  EXPECT_THAT(Analytics->Events, testing::Not(Contains("GAME_LEVEL_UNLOCKED 1")));
  EXPECT_EQ(Ladder().GetCurrentProgressionLevelNumber(), 0);
  EXPECT_EQ(Ladder().GetTasksCompletedInThisLevel(), 0);
  EXPECT_TRUE(Player().GetFlag("REACHED_MAX_LEVEL"));
  EXPECT_FALSE(Player().GetFlag("ShowClearedBuildingAnimation"));
  EXPECT_THAT(ActiveIds(), ElementsAre(10, 11, 12));
}

// The parameter is how long after the tap on the dialog's button the game is quit, in tenths of a second,
// while the player taps through whatever is revealed.
class InterruptedAdvanceTest : public LadderTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedAdvanceTest, PaysOnceAndEmptiesTheFactory) {
  Begin();
  GeneratorManager::Instance->PurchaseGenerator("generator_3", 1, true);
  ResourceManager::Instance->ModifyResource("points", 1e9);
  ResumeAtGoal();
  OpenLevelCompleteDialog();
  const auto dialog = engine::Scenes::FindAll<PrestigeDialog>().at(0);
  dialog->AdvanceNextLevel();
  const int gems = Gems();
  dialog->AdvanceNextLevel();
  for (int tenth = 0; tenth < GetParam(); ++tenth) {
    Game.RunSeconds(0.1);
    if (Game.Loaded() && Shows("RevealPanel")) Drive("tap 270 800");
  }

  Resume();
  if (Ladder().GetCurrentProgressionLevelNumber() == 0) {
    OpenLevelCompleteDialog();
    Drive("tap PrestigeDialog/Frame/Content/Advance\nwait 10");
  }
  EXPECT_EQ(Ladder().GetCurrentProgressionLevelNumber(), 1);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Player().GetItemBalance("decomode"), 1);
  EXPECT_FALSE(Player().GetFlag("LevelRewardClaimed"));
  EXPECT_EQ(GeneratorManager::Instance->GetGeneratorAmount("generator_3"), 0);
  EXPECT_LT(ResourceManager::Instance->GetResourceAmount("points"), 1e6);
  EXPECT_THAT(ActiveIds(), ElementsAre(20, 21, 22));
}

INSTANTIATE_TEST_SUITE_P(, InterruptedAdvanceTest, testing::Values(0, 20, 40, 50, 60, 65, 90));

}  // namespace

}  // namespace moonmill
