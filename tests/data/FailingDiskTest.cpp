/*
 * Makes saves fail, through errors injected at single file steps or a disk without room, and
 * checks what is left in the player and preferences files. Each save puts the next number into
 * both, so a file that was saved holds the current number and one that was not holds the number
 * before. This works only if a good save comes before each failing one, which is why the tests
 * save again after every fault.
 */
#include "data/player/PlayerManager.h"
#include "data/saving/SaveFailureNotice.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace moonmill {
namespace {

using support::FullDisk;

// A pause saves everything. Each save here has a new number, which goes into the player and the preferences.
class FailingDiskTest : public support::GameTest {
 public:
  FailingDiskTest() {
    Boot();
    // Puts a whole version of both files on disk before the first fault, as Stored needs to parse
    // both.
    Save();
    Game.Log.Allow("Failed to save");
  }

  void Save() {
    // The number goes up before the save is tried, so it counts attempts and not successes.
    PlayerManager::Instance->SetPlayerData("number", std::to_string(++Number));
    engine::Preferences::SetString("number", std::to_string(Number));
    Game.Away(2);
  }

  // The numbers in the two files. Throws if either is torn.
  std::pair<int, int> Stored() const {
    const auto read = [&](const char* file) {
      return engine::ParseJson(engine::ReadFile(DataFolder.Path() / file).Bytes);
    };
    return {
        std::stoi(read("player").Get("PlayerInfoModels").Get("MainGame").Get("Data").Get("number").AsText()),
        std::stoi(read("preferences.json").Get("number").AsText())};
  }

  int Number = 0;
};

TEST_F(FailingDiskTest, EachStepOfASaveFailsInTurnOnceAndForGood) {
  ExpectWarning("Cannot store the notifications");
  ExpectWarning("Cannot write a crash report");
  for (const bool forGood : {false, true}) {
    int failing = 0;
    // Moves the fault one step later each round, until a save ends before reaching it.
    for (;; ++failing) {
      SCOPED_TRACE(testing::Message() << "step " << failing << (forGood ? " for good" : " once"));
      const int complaints = Game.Log.Count("Input/output error");
      int step = 0;
      {
        // With failing at 2, steps 0 and 1 pass. Step 2 fails, and the later ones pass when the
        // fault is for once and fail when it is for good.
        const engine::FileFaults faults([&](engine::FileStep, const auto&) {
          const bool fails = forGood ? step >= failing : step == failing;
          ++step;
          return fails ? std::make_error_code(std::errc::io_error) : std::error_code();
        });
        // The block lifts the faults before the files are read.
        Save();
      }
      // The steps ran from 0 to step - 1, so none of them was hit. With nine steps, the loop ends
      // when failing is 9.
      if (step <= failing) break;
      // Either number is right here: a fault in one file need not stop the other, but neither may
      // fall behind the last good save.
      EXPECT_GE(Stored().first, Number - 1);
      EXPECT_GE(Stored().second, Number - 1);
      EXPECT_GT(Game.Log.Count("Input/output error"), complaints);
      // Brings both files to the same number again, and shows that one failure does not block
      // later saves.
      Save();
      EXPECT_EQ(Stored(), std::pair(Number, Number));
    }
    EXPECT_GE(failing, 9) << "three steps each for the player, the preferences and the notifications";
  }
}

TEST_F(FailingDiskTest, AFullDiskLeavesTheOldFilesAndTheCloudWorksAgainAfterIt) {
  // With either room the new number reaches neither file, and the old ones must stay whole.
  for (const rlim_t room : {0, 200}) {
    const int complaints = Game.Log.Count("Failed to save");
    {
      const FullDisk disk(room);
      Save();
    }
    EXPECT_EQ(Stored(), std::pair(Number - 1, Number - 1));
    // At least two more complaints, since both files missed the save.
    EXPECT_GE(Game.Log.Count("Failed to save"), complaints + 2);
    Save();
    EXPECT_EQ(Stored(), std::pair(Number, Number));
  }
  Game.Kill();
  // With the local player gone, the number can only come back from the cloud, which must therefore
  // have received the last good save.
  engine::RemoveFile(DataFolder.Path() / "player");
  Game.Start();
  Boot();
  EXPECT_EQ(PlayerManager::Instance->GetFromPlayerData("number"), std::to_string(Number));
}

TEST_F(FailingDiskTest, WhileSavesFailThePlayerIsToldWhyUntilOneWorks) {
  Game.Log.Allow("Unable to write");
  const auto notice = [] { return engine::Scenes::FindFirst<SaveFailureNotice>(); };
  const auto failing = [](std::errc error) {
    // Built directly in the caller's variable, so the faults last until the end of the caller's
    // scope. Only writes fail, with the given error.
    return engine::FileFaults([error](engine::FileStep step, const auto&) {
      return step == engine::FileStep::Write ? std::make_error_code(error) : std::error_code();
    });
  };
  struct Case {
    // Holds its fault in a local variable, so the disk works again as soon as the call returns.
    std::function<void()> Fail;
    const char* Says;
  };
  for (const Case& failure : {Case{[&] {
                                     const FullDisk disk(0);
                                     Save();
                                   },
                                   "the disk is full"},
                              Case{[&] {
                                     // A read-only file system and a denied permission share one
                                     // text, while the general input/output error below gets the
                                     // one for passing trouble.
                                     const auto faults = failing(std::errc::read_only_file_system);
                                     Save();
                                   },
                                   "no permission"},
                              Case{[&] {
                                     const auto faults = failing(std::errc::permission_denied);
                                     Save();
                                   },
                                   "no permission"},
                              Case{[&] {
                                     const auto faults = failing(std::errc::io_error);
                                     Save();
                                   },
                                   "just now"}}) {
    SCOPED_TRACE(failure.Says);
    // The good save at the end of the last case must have hidden the notice, or this case would
    // prove nothing.
    EXPECT_FALSE(notice()->Notice->ActiveInHierarchy());
    failure.Fail();
    EXPECT_TRUE(notice()->Notice->ActiveInHierarchy());
    EXPECT_NE(notice()->Label->Text().find(failure.Says), std::string::npos) << notice()->Label->Text();
    Drive("wait 2\naudit");
    Save();
    EXPECT_FALSE(notice()->Notice->ActiveInHierarchy());
  }
}

}  // namespace
}  // namespace moonmill
