/*
 * Follows the player's save through quits, kills, a lost or torn file and start-ups that cannot
 * finish. Progress is made through the player's manager, the game is ended in one way or another,
 * and the next start shows what was kept. The game has to be quit before a test changes the save
 * file, or it could write over the change.
 */
#include "core/startup/DependencyManager.h"
#include "data/loading/LoadingFailureNotice.h"
#include "data/player/PlayerManager.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "support/GameTest.h"

namespace moonmill {
namespace {

using WholeGameSavingTest = support::GameTest;

TEST_F(WholeGameSavingTest, ProgressSurvivesQuitsKillsAndTheLossOfTheSaveFile) {
  Boot();
  PlayerManager::Instance->ChangeCurrency("hard", 1000);
  Restart();
  Drive("expect /hard >= 1000");

  PlayerManager::Instance->ChangeCurrency("hard", 1000);
  // A kill may leave no moment to save, so the running game gets the time to do it beforehand.
  Drive("wait 16");
  KillAndRestart();
  Drive("expect /hard >= 2000");

  Game.Quit();
  // With this file gone, the balance can only come back from another copy.
  engine::RemoveFile(DataFolder.Path() / "player");
  Game.Start();
  Boot();
  Drive("expect /hard >= 2000");

  Game.Quit();
  // The text breaks off inside a string, as a torn write would. `WriteFile` returns an error, so
  // false means that it worked.
  ASSERT_FALSE(engine::WriteFile(DataFolder.Path() / "player", R"({"Id": "torn)"));
  Game.Log.Allow("The save file 'player' is unreadable");
  Game.Start();
  Boot();
  Drive("expect /hard >= 2000");
  EXPECT_EQ(engine::ReadFile(DataFolder.Path() / "player.damaged-1").Bytes, R"({"Id": "torn)");
}

TEST_F(WholeGameSavingTest, AFactoryThatStopsHalfLoadedLeavesTheSaveAlone) {
  Boot();
  Game.Quit();
  const auto saved = [this] { return engine::ReadFile(DataFolder.Path() / "player").Bytes; };
  const std::string before = saved();
  Game.Start();
  std::string stalled;
  DependencyManager::OnSomethingStalled.Add(&Listener, [&](const std::string& id) { stalled = id; });
  DependencyManager::OnSomethingFinished.Add(&Listener, [](const std::string& id) {
    if (id != "IdleUserManager") return;
    // From here on each step depends on `Nothing`, which holds back those that have not run yet,
    // after part of the data has loaded.
    for (const auto& step : DependencyManager::Instance->ThingsToLoad) step->Dependencies = {"Nothing"};
  });
  Drive(R"(allow Loading has stalled
           allow AdsService IS NULL
           wait 35
           expect /scene == "Factory"
           away 5)");
  // The loading screen names the step that holds the rest back.
  const auto notice = engine::Scenes::FindFirst<LoadingFailureNotice>();
  ASSERT_TRUE(notice && notice->Notice->ActiveInHierarchy());
  EXPECT_TRUE(engine::Contains(notice->Label->Text(), "\"" + stalled + "\"")) << notice->Label->Text();
  // Quitting could write the half-loaded player over the good save, so the bytes are compared
  // afterwards.
  Game.Quit();
  EXPECT_EQ(saved(), before);
}

TEST_F(WholeGameSavingTest, ATooOldVersionCanOnlyGoToTheStore) {
  ASSERT_FALSE(engine::WriteFile(DataFolder.Path() / "cloud/remote-config.json",
                                 R"({"min_android_version": "\"0.14.0\""})"));
  // Neither the back key nor a long wait may lead past the panel or out of the first scene.
  Drive(R"(wait until /panel == "ForceUpdate" within 5
           key back
           tap GoToStore
           wait 40
           expect /panel == "ForceUpdate"
           expect /scene == "Boot")");
  EXPECT_EQ(engine::Desktop::RequestedUrls(), std::vector<std::string>{"https://moonmill.example/download"});
}

}  // namespace
}  // namespace moonmill
