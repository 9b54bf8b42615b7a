/*
 * Plays the tutorials in a running game and checks that they survive being repeated, skipped and
 * interrupted. The fixture turns tutorials on, then each test boots, drives the game with script
 * lines and reads the result from the managers. Config is set before the Boot or Restart that is
 * to run with it. The parameterised test at the end restarts the game at each new stage until no
 * lesson is left to do.
 */
#include <set>

#include "data/player/PlayerManager.h"
#include "drive/bot/Bot.h"
#include "engine/scene/Scenes.h"
#include "progression/ProgressionManager.h"
#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "support/GameTest.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {
namespace {

class ChaptersTest : public support::GameTest {
 protected:
  ChaptersTest() { Game.SetSkipTutorials(false); }

  static TutorialsManager& Tutorials() { return *TutorialsManager::Instance; }
  // Plays on to stage 01_01 first, so it can follow either a boot or a restart. The figures are
  // compared for equality, so a gift given a second time would show as a number that is too high.
  void ExpectOneGift() {
    Drive(
        "follow until /stage == \"01_01\" within 90\nwait 1\nexpect /generators/generator_1 == 10\nexpect "
        "/pockles/pockle_1 == 2");
    EXPECT_EQ(PlayerManager::Instance->GetItemBalance("pockle_1"), 1);
  }
  static void SkipAllBut(const std::string& kept) {
    for (const TutorialHandler& tutorial : Tutorials().Tutorials) {
      if (tutorial.TutorialId != kept) Tutorials().SkipTutorial(tutorial.TutorialId);
    }
  }
};

TEST_F(ChaptersTest, TheFirstMachineIsGivenOnceHoweverTheIntroIsRepeated) {
  Boot();
  ExpectOneGift();
  Restart();
  ExpectOneGift();
  SetConfig("skip_intro", "1");
  Restart();
  ExpectOneGift();
}

TEST_F(ChaptersTest, WithoutTheIntroLaterLevelsGetNoGift) {
  SetConfig("skip_intro", "1");
  Boot();
  Drive("wait 1\nexpect /panel == \"01_01\"");
  ExpectOneGift();
  // The gift leaves generator_1 at 10, so a figure below 10 at level 1 shows that the next level
  // began without it.
  ProgressionManager::Instance->AdvanceNextProgressionLevel();
  Drive("wait until /screen == \"MAP\" within 20\nexpect /level == 1\nexpect /generators/generator_1 < 10");
}

TEST_F(ChaptersTest, SkippingEverythingLeavesNoPanelBehind) {
  Boot();
  Drive("follow until /stage == \"01_01\" within 90\nwait 1");
  // The skip lands while stage 01_01 is running, so its panel has to be taken down as well. The
  // tap on Unlock then shows that nothing still blocks the floor.
  SkipAllBut("");
  Game.RunSeconds(2);
  EXPECT_FALSE(PanelManagerInstance::Instance->IsSomethingShowing());
  Drive("expect /tutorial == \"\"\ntap Unlock\nexpect /generators/generator_2 == 1");
}

TEST_F(ChaptersTest, TheMapRewardIsTaughtOnlyOnceItIsUnlocked) {
  Boot();
  SkipAllBut("06_MapAppointments");
  Restart();
  Game.RunSeconds(1);
  PlayerManager::Instance->SetCounter("CurrentProgressionLevel", 1);
  // The false pass has to come first: in the other order the lesson begun by one pass would still
  // be running when the next expects none.
  for (const bool unlocked : {false, true}) {
    ShowMapAnimationSequence::OnMapRevealSequenceComplete.Raise();
    // The flag changes between the two events, so in the second pass the map event still finds it
    // false and only the closing reveal finds it true.
    PlayerManager::Instance->SetFlag("MapAppointment_potions_1", unlocked);
    GlimmetRevealPanel::OnRevealClosed.Raise();
    EXPECT_EQ(Tutorials().IsAnyTutorialRunning(), unlocked);
  }
}

// The lesson shows a full spot, and nothing else can be tapped until it is collected.
TEST_F(ChaptersTest, TheMapLessonCanBeFinishedAfterTheClockWentBack) {
  Boot();
  SkipAllBut("06_MapAppointments");
  PlayerManager::Instance->SetCounter("CurrentProgressionLevel", 1);
  PlayerManager::Instance->SetFlag("MapAppointment_potions_1", true);
  // Asked before the clock moves, with the result unused, so that the appointment has already been
  // consulted at the later time when 86400 seconds, one day, are taken off.
  MapAppointmentsManager::GetTimeLeft(*MapAppointmentsManager::Instance->GetAppointmentModel("potions_1"));
  Game.Clock().SetUtcSeconds(Game.Clock().UtcSeconds() - 86400);
  Restart();
  Drive("follow until /stage == \"06_01\" within 10\nfollow until /tutorial == \"\" within 30");
  EXPECT_TRUE(Tutorials().IsCompleted("06_MapAppointments"));
}

struct Journey {
  const char* Name;
  bool Killed;
  const char* SkipIntro;
  const char* Milestones;
};

class RestartAtEveryStageTest : public ChaptersTest, public testing::WithParamInterface<Journey> {};

// Each stage is interrupted the first time that it shows.
TEST_P(RestartAtEveryStageTest, ThereIsAlwaysAWayOn) {
  const Journey& journey = GetParam();
  SetConfig("skip_intro", journey.SkipIntro);
  SetConfig("milestones_progression", journey.Milestones);
  const auto unfinished = [&] {
    std::string ids;
    for (const TutorialHandler& tutorial : Tutorials().Tutorials) {
      const bool needsMilestones =
          tutorial.TutorialId == "09_TaskProgression" || tutorial.TutorialId == "10_Offline";
      // Comparing with a std::string compares the text; two plain char pointers would compare
      // addresses. With Milestones at "0" the two milestone lessons are not waited for, as the
      // loop below would otherwise never end.
      if (!tutorial.IsCompleted() && (!needsMilestones || journey.Milestones == std::string("1")))
        ids += " " + tutorial.TutorialId;
    }
    return ids;
  };
  std::set<std::string> interrupted{""};
  const auto atANewStage = [&] { return !interrupted.contains(Tutorials().StageRunning()); };

  Boot();
  drive::Bot bot(Game);
  while (!unfinished().empty()) {
    // Loaded is asked first, so that the tutorials are not looked at while a restart is still
    // loading. The bot also stops when nothing is left to do, which may happen without a new
    // stage.
    ASSERT_TRUE(bot.PlayUntil([&] { return Game.Loaded() && (atANewStage() || unfinished().empty()); }, 900))
        << "stranded at level " << ProgressionManager::Instance->GetCurrentProgressionLevelNumber()
        << ", stage '" << Tutorials().StageRunning() << "'; still to do:" << unfinished();
    if (!atANewStage()) continue;
    // Noted before the restart: a stage that shows again afterwards is then played through instead
    // of being interrupted forever.
    interrupted.insert(Tutorials().StageRunning());
    // A kill loses what came after the last periodic save, which may have been made at any moment.
    if (journey.Killed) PlayerManager::Instance->SaveLocalFile();
    // In a killed journey these 1.2 seconds come after the save, so they are what the kill loses.
    Game.RunSeconds(1.2);
    journey.Killed ? KillAndRestart() : Restart();
  }
  // The set began with one entry, so a size above 20 means that at least 20 stages were
  // interrupted.
  EXPECT_GT(interrupted.size(), 20U);
}

INSTANTIATE_TEST_SUITE_P(Journeys, RestartAtEveryStageTest,
                         testing::Values(Journey{"Quitting", false, "0", "1"},
                                         Journey{"KilledWithNoIntroAndTheClassicBar", true, "1", "0"}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace moonmill
