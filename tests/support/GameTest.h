#pragma once

#include <gtest/gtest.h>

#include "drive/Session.h"
#include "engine/Kernel.h"
#include "support/TemporaryFolder.h"

namespace support {

// The whole game under the driver, on an empty data folder. No frame has run when a test begins. A logged
// error fails the test unless `Game.Log.Allow` expected it. The player has finished the tutorials, unless the
// test calls `Game.SetSkipTutorials(false)` before it boots.
class GameTest : public testing::Test {
 public:
  explicit GameTest(moonmill::Environment environment = moonmill::Environment::Production);
  ~GameTest() override;

  // Replaces one key of the built-in configuration, from the next loading on.
  void SetConfig(const std::string& key, const std::string& text);
  // Runs until the factory scene has loaded.
  void Boot();
  // Quits, or pulls the plug, and boots again.
  void Restart();
  void KillAndRestart();
  // Runs lines of a driver script.
  void Drive(const std::string& lines);
  // Allows errors or warnings that hold the text, keeps them out of the output, and fails the test if none
  // comes.
  void ExpectError(const std::string& text);
  void ExpectWarning(const std::string& text) { ExpectError(text); }

  TemporaryFolder DataFolder;
  drive::Session Game;
  // For subscriptions and callbacks that a test makes.
  engine::Owner Listener;

 private:
  std::vector<std::string> _expected;
};

}  // namespace support
