#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/System.h"
#include "engine/time/Clock.h"

namespace engine {

struct EngineOptions {
  // Searched in order for each file.
  std::vector<std::string> ContentFolders;
  std::string DataFolder;
  std::shared_ptr<Clock> TimeSource;
  uint64_t Seed = 0;
  Vec2 ScreenSize{540, 960};
  std::string Version;
  // Without these the engine touches neither the desktop nor a sound device.
  bool HasWindow = false;
  bool HasSound = false;
};

// One run of the game. Only one exists at a time; destroying it without `Quit` is like pulling the plug.
class Engine : public Owner {
 public:
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  ~Engine() override;

  static bool Exists();
  static Engine& Current();
  static const EngineOptions& Options() { return Current()._options; }

  // Runs one frame, unless paused. `draw` is called once everything is laid out.
  void Frame(const std::function<void()>& draw = {});

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool Paused() const { return _paused; }
  bool Focused() const { return _focused; }

  // Asks whoever runs the frames to quit after this one.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }
  // Runs the quit hooks, then delivers replies for a bounded time.
  void Quit();

 private:
  friend void detail::KeepForThisRun(std::shared_ptr<void>, System*, void (*)());
  struct Kept {
    std::shared_ptr<void> Object;
    void (*Forget)();
  };

  void Run(Phase phase);
  void EachSystem(const std::function<void(System&)>& visit);

  EngineOptions _options;
  std::vector<Kept> _kept;
  std::vector<System*> _systems;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
};

// Where saves, preferences and logs live.
inline const std::string& DataFolder() { return Engine::Options().DataFolder; }

// The game's picture, in pixels, with the origin at the bottom left.
class Screen {
 public:
  static Vec2 Size();
  static float Width() { return Size().X; }
  static float Height() { return Size().Y; }
  // What no notch or rounded corner covers. Resizing makes it the whole picture.
  static Rect SafeArea();

  static void Resize(Vec2 size);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
