#include <sys/resource.h>

#include <csignal>

#include "data/player/PlayerManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace moonmill {
namespace {

// While it lives the system cuts every write short at that size, SQLite's too, as a full disk does.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{bytes, _before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

// A pause saves everything. Each save here has a new number, which goes into the player and the preferences.
class FailingDiskTest : public support::GameTest {
 public:
  FailingDiskTest() {
    Boot();
    Save();
    Game.Log.Allow("Failed to save");
  }

  void Save() {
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
    for (;; ++failing) {
      SCOPED_TRACE(testing::Message() << "step " << failing << (forGood ? " for good" : " once"));
      const int complaints = Game.Log.Count("Input/output error");
      int step = 0;
      {
        const engine::FileFaults faults([&](engine::FileStep, const auto&) {
          const bool fails = forGood ? step >= failing : step == failing;
          ++step;
          return fails ? std::make_error_code(std::errc::io_error) : std::error_code();
        });
        Save();
      }
      if (step <= failing) break;
      EXPECT_GE(Stored().first, Number - 1);
      EXPECT_GE(Stored().second, Number - 1);
      EXPECT_GT(Game.Log.Count("Input/output error"), complaints);
      Save();
      EXPECT_EQ(Stored(), std::pair(Number, Number));
    }
    EXPECT_GE(failing, 9) << "three steps each for the player, the preferences and the notifications";
  }
}

TEST_F(FailingDiskTest, AFullDiskLeavesTheOldFilesAndTheCloudWorksAgainAfterIt) {
  for (const rlim_t room : {0, 200}) {
    const int complaints = Game.Log.Count("Failed to save");
    {
      const FullDisk disk(room);
      Save();
    }
    EXPECT_EQ(Stored(), std::pair(Number - 1, Number - 1));
    EXPECT_GE(Game.Log.Count("Failed to save"), complaints + 2);
    Save();
    EXPECT_EQ(Stored(), std::pair(Number, Number));
  }
  Game.Kill();
  engine::RemoveFile(DataFolder.Path() / "player");
  Game.Start();
  Boot();
  EXPECT_EQ(PlayerManager::Instance->GetFromPlayerData("number"), std::to_string(Number));
}

}  // namespace
}  // namespace moonmill
