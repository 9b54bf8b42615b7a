/*
 * Tests the story told around the lessons: the opening comic, the narrators' conversations after
 * rewards, and the reminders on the floor. Flags and counters in the player's data put the game at
 * the wanted point, then events or script taps set a story off. What was shown is read from the
 * scene itself, as picture names or as the keys of the spoken lines, and compared in order.
 */
#include <gmock/gmock.h>

#include "core/panels/PanelsEvents.h"
#include "data/player/PlayerManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Localization.h"
#include "progression/ProgressionManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "support/GameTest.h"
#include "tutorials/comic/ComicDialog.h"
#include "tutorials/narrator/NarratorDialog.h"

namespace moonmill {
namespace {

using testing::ElementsAre;

class StoryTest : public support::GameTest {
 protected:
  static PlayerManager& Player() { return *PlayerManager::Instance; }

  // Needs a ComicDialog on screen. Fully transparent images are left out, as are the Continue and
  // Sky images, which are no part of the story.
  static std::vector<std::string> PicturesShown() {
    std::vector<std::string> names;
    for (const auto& image :
         engine::Scenes::FindFirst<ComicDialog>()->Object().GetAllInChildren<engine::Image>()) {
      const std::string& name = image->Object().Name;
      if (image->Color.A > 0 && name != "Continue" && name != "Sky") names.push_back(name);
    }
    return names;
  }

  // Taps as fast as it can through the conversation that a reward brings on, and gives its lines' keys.
  std::vector<std::string> StoryAfterAReward() {
    // Both events are raised, the claim and then the closing reveal, before the conversation gets
    // a second to open. If none opens, the result is empty.
    ProgressionManager::OnMilestoneClaimed.Raise();
    GlimmetRevealPanel::OnRevealClosed.Raise();
    Game.RunSeconds(1);
    std::vector<std::string> keys;
    // The dialog is looked up again before each tap, and its absence ends the loop; 500 taps are
    // the limit for one that never closes.
    for (int taps = 0; taps < 500; ++taps) {
      const auto dialog = engine::Scenes::FindFirst<NarratorDialog>();
      if (!dialog) break;
      // The label holds translated text, so the key is found by comparing it with the texts of
      // FTUE_dialog_4 to FTUE_dialog_19. A bubble at scale 0 is not showing its line yet and is
      // passed over.
      for (int number = 4; number < 20 && dialog->DialogBubble->Scale().X > 0; ++number) {
        const std::string key = "FTUE_dialog_" + std::to_string(number);
        const bool isSaid =
            engine::Localization::Exists(key) && engine::Localization::Get(key) == dialog->TextLabel->Text();
        if (isSaid && (keys.empty() || keys.back() != key)) keys.push_back(key);
      }
      Drive("tap Continue");
    }
    return keys;
  }
};

TEST_F(StoryTest, ATapFinishesAComicPageAndTheNextTurnsIt) {
  Game.SetSkipTutorials(false);
  Boot();
  Drive("wait 1\ntap Continue");
  EXPECT_THAT(PicturesShown(), testing::IsSupersetOf({"Picture_1_1", "Picture_1_2", "Picture_1_3"}));
  // The first page leaves as the second begins.
  Drive("tap Continue\nwait 0.5");
  EXPECT_THAT(PicturesShown(), ElementsAre("Picture_2_1"));
  // This tap lands while the first flash is rising.
  Drive("wait 0.8\ntap Continue\nwait 1");
  EXPECT_THAT(PicturesShown(), ElementsAre("Picture_2_1", "Picture_2_2", "Picture_2_3"));
  // Six seconds let the third page play out without a tap. The back key must then leave the comic
  // open on that page.
  Drive("tap Continue\nwait 6\nkey back");
  EXPECT_THAT(PicturesShown(), ElementsAre("Picture_3_1", "Picture_3_2", "Picture_3_3"));
  Drive("tap Continue\ntap Continue\nwait until /stage == \"01_000\" within 2");
}

// A data folder begun past the lessons stays past them.
TEST_F(StoryTest, NoComicForAGraduateWhoComesBack) {
  Boot();
  Game.RunSeconds(1);
  // Turned on only after the first session, so it is the restarted game that has to see that the
  // lessons are behind this player.
  Game.SetSkipTutorials(false);
  Restart();
  Drive("wait 3\nexpect /panel != \"ComicDialog\"\nexpect /tutorial == \"\"");
}

TEST_F(StoryTest, StoriesPlayOnceTheLatestFirst) {
  Boot();
  Game.RunSeconds(1);
  // With these flags down, the three conversations are still to be played.
  for (const char* flag : {"DialogSequence_01", "DialogSequence_02", "DialogSequence_03"})
    Player().SetFlag(flag, false);
  const int goal = ProgressionManager::Instance->GetTasksNeededInThisLevel();
  // One task short of the goal, with milestones 2 and 4 complete but unclaimed: a reward brings no
  // lines yet.
  Player().SetCounter("TasksCompleted_0", goal - 1);
  for (const int milestone : {2, 4})
    ASSERT_TRUE(ProgressionManager::Instance->IsMilestoneComplete(milestone));
  EXPECT_THAT(StoryAfterAReward(), ElementsAre());

  ProgressionManager::Instance->TryClaimMilestoneAtIndex(2);
  EXPECT_THAT(StoryAfterAReward(),
              ElementsAre("FTUE_dialog_4", "FTUE_dialog_5", "FTUE_dialog_6", "FTUE_dialog_7"));
  // The last task alone brings the second conversation, without a further claim.
  Player().SetCounter("TasksCompleted_0", goal);
  EXPECT_THAT(StoryAfterAReward(), ElementsAre("FTUE_dialog_11", "FTUE_dialog_12"));
  // The level's tasks are done, but the end sequence is held while milestone 4 and its
  // conversation are outstanding.
  EXPECT_TRUE(ProgressionManager::Instance->IsEndSequenceOnHold());
  ProgressionManager::Instance->TryClaimMilestoneAtIndex(4);
  EXPECT_THAT(StoryAfterAReward(), ElementsAre("FTUE_dialog_17", "FTUE_dialog_18", "FTUE_dialog_19"));
  // All three have been played by now, so another reward brings nothing.
  EXPECT_THAT(StoryAfterAReward(), ElementsAre());
}

TEST_F(StoryTest, ALeavingNarratorClosesOnlyHisOwnPanel) {
  Boot();
  PanelsEvents::ShowPanel(NarratorDialog::PanelName, PanelBehavior::KeepInStack, [](PanelGameObject* panel) {
    panel->Object().Get<NarratorDialog>()->InitializeNarrators({NarratorSays("FTUE_dialog_11")}, {}, 0);
  });
  Drive("wait 3\ntap Continue");
  // Opened right after the tap that ends the narrator's only line, so that he is leaving while the
  // settings are already up. Three seconds later they must still be the panel on show.
  PanelsEvents::ShowPanel("SettingsDialog", PanelBehavior::KeepActive);
  Drive("wait 3\nexpect /panel == \"SettingsDialog\"\ntap Close\nwait until /panel == \"\" within 2");
}

TEST_F(StoryTest, RemindersWaitForTheFloorAndForTheirReadingTime) {
  Boot();
  Game.RunSeconds(1);
  Player().SetFlag("CoinsReminder_Shown", false);
  Player().SetFlag("QuickTip_4_Shown", false);
  GameStateManager::Instance->ChangeGameState(GameState::SHOP);
  Player().ChangeCurrency("upgrade", 20);
  // The currency is there but the player is in the shop, so no reminder may appear even after 30
  // seconds.
  Drive("wait 30\nexpect /panel == \"\"");

  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  // The tap at half a second comes before the reading time is over and must not close the
  // reminder, which is still up 3 seconds later. The second tap does close it, and the quick tip
  // follows.
  Drive(
      "wait 0.5\ntap Continue\nwait 3\nexpect /panel == \"TutorialTaskReminderDialog\"\ntap Continue\nwait "
      "3");
  EXPECT_TRUE(Player().GetFlag("QuickTip_4_Shown"));
  // Once the tip is closed, 30 quiet seconds show that neither reminder comes back.
  Drive(
      "expect /panel == \"QuickTipsDialogPanel\"\ntap Continue until /panel == \"\" within 5\nwait "
      "30\nexpect /panel == \"\"");
  EXPECT_TRUE(Player().GetFlag("CoinsReminder_Shown"));
}

}  // namespace
}  // namespace moonmill
