/*
 * Runs an engine on a clock that moves only when a test advances it, so time in a test does not
 * depend on the machine's speed. Restart replaces the engine but keeps the clock and the data
 * folder, so saved data outlives it. The destructor turns unexpected errors, and expected ones
 * that never came, into test failures.
 */
#include "support/EngineTest.h"

#include <iostream>

#include "engine/Register.h"
#include "engine/assets/Assets.h"
#include "support/Folders.h"

namespace support {
namespace {
constexpr double FramesPerSecond = 60;
}

EngineTest::EngineTest() {
  engine::RegisterEngineTypes(engine::Types::All());
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors logged while it shuts down are still checked.
  Engine.reset();
  for (const std::string& error : Log.TakeUnexpected()) ADD_FAILURE() << "Unexpected error: " << error;
  for (const std::string& text : _expectedErrors) EXPECT_GT(Log.Count(text), 0) << "Missing line: " << text;
  if (HasFailure()) ShowQuietedLines(Log);
}

void EngineTest::Restart() {
  // Assigning alone would build the new engine while the old one still lived on the same data
  // folder.
  Engine.reset();
  Engine = std::make_unique<engine::Engine>(engine::EngineOptions{.ContentFolders = ContentFolders(),
                                                                  .DataFolder = DataFolder.Path(),
                                                                  .TimeSource = Clock,
                                                                  .Version = "0.14"});
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    Clock->Advance(1 / FramesPerSecond);
    Engine->Frame();
  }
}

void EngineTest::RunSeconds(double seconds) {
  // Rounding keeps a small floating point error from costing a frame: 1.8 seconds are 108 frames.
  RunFrames(engine::ToInt32(std::round(seconds * FramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double withinSeconds) {
  // The condition is tested before each frame, so one that already holds costs no time. It is
  // asked once more at the end, so it should have no side effects.
  for (int frame = 0; frame < withinSeconds * FramesPerSecond && !condition(); ++frame) RunFrames();
  return condition();
}

engine::Ref<engine::SceneObject> EngineTest::Spawn(std::string json,
                                                   engine::Ref<engine::SceneObject> parent) {
  // Each call overrides the same asset name with its own JSON before instantiating it.
  engine::Assets::Override("prefabs/Spawned.json", std::move(json));
  return engine::Instantiate(engine::Prefab("Spawned"), parent);
}

void ShowQuietedLines(const ErrorWatch& log) {
  if (log.Quieted().empty()) return;
  std::cerr << "The expected lines, kept out of the output while the test passed:\n";
  for (const std::string& line : log.Quieted()) std::cerr << "  " << line << '\n';
}

void EngineTest::ExpectError(const std::string& text) {
  // Allowing the line keeps it from counting as unexpected; remembering it makes the destructor
  // demand it at least once.
  Log.Allow(text);
  _expectedErrors.push_back(text);
}

}  // namespace support
