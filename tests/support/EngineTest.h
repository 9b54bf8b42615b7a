#pragma once

#include <gtest/gtest.h>

#include "engine/Kernel.h"
#include "engine/scene/Engine.h"
#include "support/ErrorWatch.h"
#include "support/TemporaryFolder.h"

namespace support {

// A bare engine on a virtual clock, with a data folder of its own. A logged error that the test did not
// expect fails it. Game components need `moonmill::RegisterTypes()` before data can name them.
class EngineTest : public testing::Test {
 public:
  static constexpr double StartUtcSeconds = 1'800'000'000;

  EngineTest();
  ~EngineTest() override;

  // Pulls the plug and starts a new engine on the same data folder.
  void Restart();

  // Frames are a sixtieth of a second long.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, double withinSeconds = 10);

  // Instantiates a prefab written in place.
  engine::Ref<engine::SceneObject> Spawn(std::string json, engine::Ref<engine::SceneObject> parent = {});
  // A new component on a new root object.
  template <class T>
  engine::Ref<T> Make(std::string name = "Object") {
    return engine::SceneObject::Create(std::move(name))->Add<T>();
  }

  // Allows errors or warnings that hold the text, keeps them out of the output, and fails the test if none
  // comes.
  void ExpectError(const std::string& text);
  void ExpectWarning(const std::string& text) { ExpectError(text); }

  ErrorWatch Log;
  TemporaryFolder DataFolder;
  std::shared_ptr<engine::VirtualClock> Clock = std::make_shared<engine::VirtualClock>(StartUtcSeconds);
  std::unique_ptr<engine::Engine> Engine;
  // For subscriptions and callbacks that a test makes.
  engine::Owner Listener;

 private:
  std::vector<std::string> _expectedErrors;
};

// Prints what the log kept quiet, for a test that failed.
void ShowQuietedLines(const ErrorWatch& log);

}  // namespace support
