#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "app/Game.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/scene/Engine.h"
#include "support/ErrorWatch.h"

namespace drive {

// A line of a script that did not do, or see, what it said.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  std::string DataFolder;
  uint64_t Seed = 1;
  // By default the clock goes on from where the last run on this data folder stopped.
  std::optional<double> Now;
  engine::Vec2 Size{540, 960};
  moonmill::Environment Environment = moonmill::Environment::Production;
  // Plays as someone who has finished the tutorials.
  bool SkipTutorials = false;
  // Such a player has no daily calendar, which would cover the factory at every start, unless this is set.
  bool KeepCalendar = false;
  // Nor do the starter pack and the epic Pockle offer themselves, unless this is set.
  bool KeepOffers = false;
};

// The real game on a virtual clock, with no display, across any number of restarts.
class Session : public engine::Owner {
 public:
  explicit Session(SessionOptions options);
  ~Session() override;

  // Runs after each start, before the first frame.
  void AtEveryStart(std::function<void()> prepare);
  // Counts from the next load of the factory scene.
  void SetSkipTutorials(bool skip) { _options.SkipTutorials = skip; }
  void KeepCalendar() { _options.KeepCalendar = true; }
  // Replaces one key of the built-in configuration, from the next loading on.
  void SetConfig(const std::string& key, const std::string& text);
  void SetService(const std::string& service, const std::string& mode);

  // All of these throw `Failure` once the game has logged an error that was not allowed.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, double withinSeconds);
  void Away(double seconds);
  // Draws the next frame into a file.
  void Shot(const std::string& file);
  void Quit();
  void Kill();
  void Start();

  bool Running() const { return _engine != nullptr; }
  // Whether the factory scene has finished loading.
  bool Loaded() const { return _loaded; }
  double PlayedSeconds() const;
  uint64_t Seed() const { return _options.Seed; }
  engine::VirtualClock& Clock() { return *_clock; }

  support::ErrorWatch Log;

 private:
  void RunFrame(const std::function<void()>& draw);
  void FailOnErrors();
  std::string ClockFile() const { return _options.DataFolder + "/driver-clock"; }
  void RememberClock();

  SessionOptions _options;
  engine::DataFolderLock _lock;
  std::shared_ptr<engine::VirtualClock> _clock;
  std::unique_ptr<engine::Engine> _engine;
  std::vector<std::function<void()>> _preparations;
  std::map<std::string, std::string> _serviceModes;
  int64_t _frames = 0;
  bool _loaded = false;
};

}  // namespace drive
