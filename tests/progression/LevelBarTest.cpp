/*
 * Follows the level bar while tasks and milestones are collected, with the real dialogs in
 * between. A task and a milestone each bring their own reveal, so the tests close them in turn and
 * compare coins and bar text after that. The last test turns the milestones off and checks the
 * classic bar.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "progression/LevelFixture.h"
#include "progression/levelbar/ProgressionBarDialog.h"
#include "progression/milestones/CurrentMilestoneProgressionBar.h"

namespace moonmill {

namespace {

using testing::Contains;

class LevelBarTest : public LevelFixture {
 public:
  static ProgressionBarDialog& Bar() { return *engine::Scenes::FindAll<ProgressionBarDialog>().at(0); }
  static std::string MilestoneText() { return Bar().CurrentMilestoneProgressionBar->Label->Text(); }
};

TEST_F(LevelBarTest, ClaimsEachMilestoneAndThenOffersTheAdvance) {
  Begin();
  // Before the first task, the bar says what its prizes lead to, beside the count to the first of them.
  EXPECT_EQ(Bar().MilestoneProgressBarLabel->GetInChildren<engine::Label>()->Text(),
            engine::Localization::Get("ProgressionBar_Milestones"));
  EXPECT_EQ(MilestoneText(), "0/2");
  const int coins = CoinBalance();
  FinishAndCollect(10);
  EXPECT_EQ(MilestoneText(), "1/2");
  FinishAndCollect(11);
  // FinishAndCollect has closed the task's reveal; this one belongs to the milestone, which makes
  // 1 + 1 + 100 = 102 coins.
  CloseReveal();
  EXPECT_EQ(CoinBalance(), coins + 102);
  EXPECT_EQ(MilestoneText(), "0/3");
  EXPECT_THAT(Analytics->Events, Contains("PROGRESSION_MILESTONE_COLLECTED 1"));

  for (const int id : {12, 13, 14}) FinishAndCollect(id);
  CloseReveal();
  // Three more tasks and the second milestone add 3 + 1000 to the 102.
  EXPECT_EQ(CoinBalance(), coins + 1105);
  Drive("wait 3\ntap AdvanceLevel\nwait 1\nexpect /panel == PrestigeDialog");
}

// The flash before a milestone's prize is a glow, over in well under a second, and not a white screen.
TEST_F(LevelBarTest, TheMilestoneFlashIsBrief) {
  Begin();
  FinishAndCollect(10);
  FinishAndCollect(11);
  const engine::SceneObject& flash = Bar().CurrentMilestoneProgressionBar->FlashWhiteImage->Object();
  std::vector<double> lit;
  // Samples the flash every 0.05 seconds for 4 seconds and keeps the times at which it can be
  // seen, so the span from first to last is its length.
  for (double time = 0; time < 4; time += 0.05) {
    const auto group = flash.Get<engine::CanvasGroup>();
    const float alpha =
        Bar().CurrentMilestoneProgressionBar->FlashWhiteImage->Color.A * (group ? group->Alpha() : 1);
    if (flash.ActiveInHierarchy() && alpha > 0.05f) lit.push_back(time);
    Game.RunSeconds(0.05);
  }
  // Without this check a flash that is missing altogether would leave nothing to measure.
  ASSERT_FALSE(lit.empty());
  EXPECT_LT(lit.back() - lit.front(), 0.8);
}

TEST_F(LevelBarTest, MovesOnAfterAClaimFromTheDialog) {
  Begin();
  Player().SetCounter("TasksCompleted_0", 3);
  Resume();
  const int coins = CoinBalance();
  // Three tasks are done, but the bar stops at the 2 that the first milestone wants. The third
  // shows after the claim, as 1/3.
  EXPECT_EQ(MilestoneText(), "2/2");
  Drive("tap CurrentMilestone\nwait 1\ntap Row1/Claim");
  CloseReveal();
  EXPECT_EQ(CoinBalance(), coins + 100);
  EXPECT_EQ(MilestoneText(), "1/3");
  Drive("wait 1\nexpect /panel == MilestonesInfoDialog");
}

TEST_F(LevelBarTest, TheClassicBarMovesAfterTheRevealAndPaysNoMilestone) {
  SetConfig("milestones_progression", "0");
  Begin();
  const int coins = CoinBalance();
  FinishAndCollect(10);
  Game.RunSeconds(2);
  Finish(11);
  // Collected without FinishAndCollect, which would close the reveal before the bar can be read
  // behind it.
  CellOf(11)->Collect();
  Game.RunSeconds(3);
  // The fill shows what remains: one of five tasks leaves 0.8, and the second counts only after
  // the reveal, leaving 0.6. The marker runs the other way, to 2 / 5 = 0.4.
  EXPECT_FLOAT_EQ(Bar().ProgressionBar->BarFill->Value(), 0.8f);
  CloseReveal();
  Game.RunSeconds(3);
  EXPECT_FLOAT_EQ(Bar().ProgressionBar->BarFill->Value(), 0.6f);
  EXPECT_NEAR(Bar().Marker->Position().X, engine::Lerp(Bar().MinPosition, Bar().MaxPosition, 0.4f), 2);
  EXPECT_EQ(CoinBalance(), coins + 2);
}

}  // namespace

}  // namespace moonmill
