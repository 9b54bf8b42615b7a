/*
 * Holds the one running engine and fixes the order of the work in a frame. `Frame` weaves together
 * the phases that go to the systems, the hooks that the `Lifecycle` runs and the work of the
 * `Scheduler`. `Quit` tells the components, delivers late replies and destroys the objects; the
 * destructor then lets go of what was kept for the run. The current engine and the screen's size
 * are state of this file, reached through static methods.
 */
#include "engine/scene/Engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/base/Static.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int RoundsAfterQuit = 200;
constexpr std::chrono::milliseconds BusyRoundAfterQuit{10};

Engine* runningEngine = nullptr;
Vec2 screenSize;
Rect screenSafeArea;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
  if (runningEngine) throw std::logic_error("An engine is already running");
  // `Current` throws until this is set, and `KeepForThisRun` and `Options` go through it, so it
  // comes before the set-up below.
  runningEngine = this;
  ++RunNumber;
  if (!_options.TimeSource) _options.TimeSource = std::make_shared<SystemClock>();
  Time::Start();
  Screen::Resize(_options.ScreenSize);
  Provide(std::make_shared<Random>(_options.Seed));
  SystemOf<Scheduler>();
  SystemOf<Lifecycle>();
}

Engine::~Engine() {
  Expire();
  // The objects go while the systems are still there, since a component's destructor uses the
  // `Scheduler` to stop its routines.
  Use<Lifecycle>().FreeWithoutHooks();
  // These are bare pointers to things that `_kept` owns, so they go before their owners do.
  _systems.clear();
  while (!_kept.empty()) {
    // The newest goes first: A, B, C are let go as C, B, A. The local holds the object until its
    // `Forget` has run.
    const Kept last = std::move(_kept.back());
    _kept.pop_back();
    last.Forget();
  }
  runningEngine = nullptr;
}

bool Engine::Exists() { return runningEngine != nullptr; }

Engine& Engine::Current() {
  if (!runningEngine) throw std::logic_error("No engine is running");
  return *runningEngine;
}

void Engine::Frame(const std::function<void()>& draw) {
  // A paused frame does not begin a new time step, and neither hooks nor posted work run in it.
  if (_paused) return Run(Phase::Paused);
  Lifecycle& objects = Use<Lifecycle>();
  Scheduler& scheduler = Use<Scheduler>();

  Time::BeginFrame();
  Run(Phase::Input);
  scheduler.RunPosted();
  Run(Phase::Completions);
  objects.RunFirstFrameHooks();
  // A frame may take no fixed step or several, and physics follows the hooks in each one.
  while (Time::NextFixedStep()) {
    objects.RunFixedUpdate();
    Run(Phase::Physics);
  }
  Run(Phase::Pointer);
  objects.RunUpdate();
  scheduler.RunCallsAndRoutines();
  Run(Phase::Tweens);
  Run(Phase::Skeletons);
  Run(Phase::Particles);
  objects.RunLateUpdate();
  Run(Phase::Layout);
  if (draw) Guard(draw);
  scheduler.RunEndOfFrame();
  // What was doomed during the frame is still there for the hooks and the drawing, and goes here.
  objects.DestroyDoomed();
  Run(Phase::FrameEnd);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  Time::SkipPause();
  Use<Lifecycle>().TellPause(paused);
  EachSystem([paused](System& system) { system.OnPause(paused); });
  if (paused) Preferences::Flush();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  Use<Lifecycle>().TellFocus(focused);
  EachSystem([focused](System& system) { system.OnFocus(focused); });
}

void Engine::Quit() {
  Use<Lifecycle>().TellQuit();
  Preferences::Flush();
  // Ends early once no system is busy and nothing is posted. Otherwise 200 rounds of 10 ms bound
  // the sleeping to about two seconds, apart from the work itself.
  for (int round = 0; round < RoundsAfterQuit; ++round) {
    bool busy = false;
    EachSystem([&](System& system) { busy |= system.Busy(); });
    if (!busy && !Use<Scheduler>().HasPosted(0)) break;
    if (busy) std::this_thread::sleep_for(BusyRoundAfterQuit);
    Time::BeginFrame();
    Use<Scheduler>().RunPosted();
    Run(Phase::Completions);
  }
  // The objects outlive the rounds above, so that replies still find them. The second flush then
  // saves what their last hooks may have set.
  Use<Lifecycle>().DestroyEverything();
  Preferences::Flush();
}

void Engine::Run(Phase phase) {
  EachSystem([phase](System& system) { system.Run(phase); });
}

void Engine::EachSystem(const std::function<void(System&)>& visit) {
  // By index, since one system may bring another into being.
  for (size_t index = 0; index < _systems.size(); ++index) {  // NOLINT(modernize-loop-convert)
    System& system = *_systems[index];
    Guard([&] { visit(system); }, &typeid(system));
  }
}

void detail::KeepForThisRun(std::shared_ptr<void> object, System* system, void (*forget)()) {
  Engine& engine = Engine::Current();
  engine._kept.push_back({std::move(object), forget});
  // A system is listed once however often it is kept, or it would run each phase twice.
  if (system && std::find(engine._systems.begin(), engine._systems.end(), system) == engine._systems.end()) {
    engine._systems.push_back(system);
  }
}

void detail::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("Nothing provides " + TypeName(type));
}

Vec2 Screen::Size() { return screenSize; }
Rect Screen::SafeArea() { return screenSafeArea; }
void Screen::SetSafeArea(Rect area) { screenSafeArea = area; }

void Screen::Resize(Vec2 size) {
  screenSize = size;
  screenSafeArea = {{}, size};
}

}  // namespace engine
