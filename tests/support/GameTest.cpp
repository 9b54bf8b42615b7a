/*
 * Runs a whole game session for a test: the constructor only configures it, Boot runs frames until
 * loading ends, and the destructor turns leftover errors and expected lines that never came into
 * failures.
 */
#include "support/GameTest.h"

#include <iostream>
#include <sstream>

#include "drive/Script.h"
#include "support/EngineTest.h"

namespace support {

GameTest::GameTest(moonmill::Environment environment)
    : Game({.DataFolder = DataFolder.Path(), .Environment = environment, .SkipTutorials = true}) {}

GameTest::~GameTest() {
  for (const std::string& error : Game.Log.TakeUnexpected()) ADD_FAILURE() << "Unexpected error: " << error;
  for (const std::string& text : _expected) EXPECT_GT(Game.Log.Count(text), 0) << "Missing line: " << text;
  // Comes after the two checks above, since their failures count too.
  if (HasFailure()) ShowQuietedLines(Game.Log);
}

void GameTest::ExpectError(const std::string& text) {
  Game.Log.Allow(text);
  _expected.push_back(text);
}

void GameTest::SetConfig(const std::string& key, const std::string& text) { Game.SetConfig(key, text); }

void GameTest::Boot() {
  // Throwing ends the test here instead of letting it go on with a game that is not loaded.
  if (!Game.RunUntil([this] { return Game.Loaded(); }, 60))
    throw drive::Failure("the game did not finish loading");
}

void GameTest::Restart() {
  Game.Quit();
  Game.Start();
  Boot();
}

void GameTest::KillAndRestart() {
  Game.Kill();
  Game.Start();
  Boot();
}

void GameTest::Drive(const std::string& lines) {
  std::istringstream script(lines);
  drive::Script(Game, std::cout).Run(script, "script");
}

}  // namespace support
