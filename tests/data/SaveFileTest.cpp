/*
 * Follows the save file through periodic saves, kills, failed writes, damage, deletion and
 * progress files. Most tests earn gems, end the session in a chosen way, boot again and count what
 * came back. EarnGems runs one second before it adds, so the timing of the periodic save has to be
 * reckoned with that second in mind.
 */
#include "core/startup/DependencyManager.h"
#include "data/BootTest.h"

namespace moonmill {
namespace {

using SaveFileTest = BootTest;
// In seconds, and to be kept equal to the game's own period, as the tests step just short of it or
// just past it.
constexpr double SavePeriod = 15;

TEST_F(SaveFileTest, AKillLosesOnlyWhatCameAfterThePeriodicSave) {
  Boot();
  EarnGems(5);
  // A whole period after the first gems, so they are saved. The sixth gem comes a second later and
  // dies with the kill.
  RunSeconds(SavePeriod);
  EarnGems(1);
  Kill();
  Boot();
  EXPECT_EQ(Gems(), 5);
}

TEST_F(SaveFileTest, ThePeriodIsRealTimeHoweverSlowTheFrames) {
  Boot();
  EarnGems(5);
  // Frames a second apart, as on a machine far too busy, in which game time runs at a third of the pace.
  for (int frame = 0; frame <= SavePeriod; ++frame) {
    // Sixteen frames pass more than 15 seconds on the real clock, but only about a third of that
    // in game time.
    Clock->Advance(1);
    Engine->Frame();
  }
  Kill();
  Boot();
  EXPECT_EQ(Gems(), 5);
}

TEST_F(SaveFileTest, ASaveThatFallsDueWhileTheGameLoadsComesAsSoonAsItHasLoaded) {
  // A load that takes longer than the period, once the player is there to be saved.
  DependencyManager::OnSomethingFinished.Add(&Listener, [this](const std::string& step) {
    // Pushes the clock 20 seconds on in the middle of the load, so the save is already due when
    // the game is ready.
    if (step == "LocalPlayerLoader") Clock->Advance(SavePeriod + 5);
  });
  Boot();
  // Far less than a period, so the file can only come from the save that was overdue.
  RunSeconds(1);
  EXPECT_TRUE(engine::FileExists(DataFolder.Path() / "player"));
}

TEST_F(SaveFileTest, TheHookRunsBeforeEachSaveWhileItsOwnerLives) {
  Boot();
  auto owner = std::make_unique<engine::Owner>();
  // Adds a gem at each save, so the gems count the saves. The callback must fall silent when its
  // owner is destroyed.
  Store().SetSaveMethod({owner.get(), [] { Store().ChangeCurrency("hard", 1); }});
  RunSeconds(SavePeriod - 5);
  PauseAndResume();
  // 10 + 14 seconds have passed since the boot, but only 14 since the pause, so no second save has
  // come.
  RunSeconds(SavePeriod - 1);
  EXPECT_EQ(Gems(), 1) << "a pause starts the period again";
  owner.reset();
  Store().ChangeCurrency("hard", 10);
  // Completes the 15 seconds. The save runs without the hook, hence 1 + 10 = 11 and not 12.
  RunSeconds(2);
  Kill();
  Boot();
  EXPECT_EQ(Gems(), 11);
}

TEST_F(SaveFileTest, QuittingBeforeTheLoadWritesNothing) {
  RunFrames(2);
  Quit();
  EXPECT_FALSE(engine::FileExists(DataFolder.Path() / "player"));
}

TEST_F(SaveFileTest, AFailedSaveKeepsTheOldFileAndTheNextOneWorks) {
  ExpectWarning("Cannot write a crash report: No space left on device");
  Boot();
  int failures = 0;
  PlayerManager::OnSavePlayerDataFailed.Add(&Listener, [&] { ++failures; });
  ExpectError("Failed to save data to storage: No space left");
  // The three steps of replacing a file. Whichever fails, the old file must still be there in
  // full.
  for (const auto failing : {engine::FileStep::Write, engine::FileStep::Flush, engine::FileStep::Rename}) {
    const std::string before = Read("player");
    EarnGems(1);
    {
      const engine::FileFaults faults([&](engine::FileStep step, const auto&) {
        return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
      });
      Store().SaveLocalFile();
    }
    EXPECT_EQ(Read("player"), before);
    // The next periodic save writes the gem that the failed one missed.
    RunSeconds(SavePeriod + 1);
    EXPECT_NE(Read("player"), before);
  }
  EXPECT_EQ(failures, 3);
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndThePlayerComesBackFromTheCloud) {
  Boot();
  EarnGems(7);
  ExpectError("The save file 'player' is unreadable");
  int copy = 0;
  // An empty file, a cut-off one, a list, a stamp that is no number, and two stamps far in the
  // future without usable player info. The last two must not beat the cloud merely by looking
  // newer.
  for (const char* damage :
       {"", "{\"Id\": \"a", "[]", R"({"LastSave": "soon"})", R"({"LastSave": 9999999999})",
        R"({"LastSave": 9999999999, "PlayerInfoModels": {}})"}) {
    // Quitting writes a good file and the cloud document, so the damage has to be done afterwards.
    Quit();
    Write("player", damage);
    Boot();
    EXPECT_EQ(Gems(), 7) << damage;
    // The number rises with each damaged file, so earlier copies are not overwritten.
    const std::string aside = "player.damaged-" + std::to_string(++copy);
    EXPECT_TRUE(engine::FileExists(DataFolder.Path() / aside));
    EXPECT_EQ(Read(aside), damage);
  }
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeMovedIsNotReplaced) {
  Write("player", "damaged");
  ExpectError("could not be moved aside");
  ExpectError("Failed to save data to storage");
  {
    const engine::FileFaults faults([](engine::FileStep, const std::filesystem::path& file) {
      // Hits only the name that the damaged file would be moved to, so other files can still be
      // written.
      return file.extension() == ".damaged-1" ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    Boot();
    // Must refuse, as a save now would destroy the only copy of the damaged file.
    Store().SaveLocalFile();
    EXPECT_EQ(Read("player"), "damaged");
  }
  // With the fault lifted, the move succeeds at this save, and the old bytes turn up under the new
  // name.
  Store().SaveLocalFile();
  EXPECT_EQ(Read("player.damaged-1"), "damaged");
}

TEST_F(SaveFileTest, ADeletedPlayerStaysDeletedAfterAKill) {
  Boot();
  EarnGems(5);
  // Sends the 5 gems to the cloud too, so the deletion has two copies to remove.
  PauseAndResume();
  Store().DeletePlayerData();
  // Lets a periodic save fall due, which must not bring the deleted player back.
  RunSeconds(SavePeriod + 1);
  Kill();
  Boot();
  EXPECT_EQ(Gems(), 0);
}

TEST_F(SaveFileTest, AProgressFileIsLoadedOnceAndBeatsANewerCloudDocument) {
  ExpectWarning("Server player data wasn't set");
  Boot();
  EarnGems(5);
  Store().GenerateProgressFile("early");
  EarnGems(100);
  // Takes effect at the next start, which is why it asks the game to quit.
  Store().LoadProgressFile("early");
  EXPECT_TRUE(Engine->QuitRequested());
  Quit();
  Boot();
  EXPECT_EQ(Gems(), 5);
  EarnGems(1);
  RunSeconds(SavePeriod);
  Kill();
  Boot();
  // Six and not five: loading the file a second time would have undone the last gem.
  EXPECT_EQ(Gems(), 6);
}

TEST_F(SaveFileTest, AnUnusableProgressFileDoesNotShutOutTheCloud) {
  Boot();
  EarnGems(5);
  ExpectError("cannot be the name of a progress file");
  Store().GenerateProgressFile("../outside");
  EXPECT_FALSE(engine::FileExists(DataFolder.Path() / "outside.json"));
  // Lies where the name "../outside" would lead, so its rejection cannot be put down to a file
  // that is not there.
  Write("outside.json", R"({"PlayerInfoModels": {"MainGame": {}}})");
  Write("Savefiles/hollow.json", "{}");
  ExpectError("Cannot find file! '");
  ExpectError("The progress file 'hollow' is unreadable");
  for (const char* name : {"missing", "../outside", "hollow"}) {
    Store().LoadProgressFile(name);
    Quit();
    // Without the local save, the 5 gems can only come from the cloud, which an unusable progress
    // file must not keep out.
    engine::RemoveFile(DataFolder.Path() / "player");
    Boot();
    EXPECT_EQ(Gems(), 5) << name;
  }
}

}  // namespace
}  // namespace moonmill
