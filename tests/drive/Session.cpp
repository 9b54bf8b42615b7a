/*
 * Keeps one game going on a virtual clock that outlives each engine, so that the game can be
 * stopped and started again within a run. The constructor locks the data folder, restores the
 * clock, subscribes to loading events and makes the first start. Every later start repeats the
 * chosen service modes and preparations. Ordinary frames pass through RunFrame, which moves the
 * clock by a fixed step and turns unexpected log errors into failures.
 */
#include "drive/Session.h"

#include "shop/calendar/CalendarManager.h"

#include "core/startup/DependencyManager.h"
#include "drive/Graduate.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "services/ServiceMode.h"
#include "support/Folders.h"

namespace drive {
namespace {

constexpr int FramesPerSecond = 60;
// Being fixed, and not the machine's time, it lets a first run on a new folder be repeated
// exactly.
constexpr double FirstRunUtcSeconds = 1'800'000'000;
// So that a run that is killed from outside still leaves its clock behind.
constexpr int FramesBetweenClockNotes = 30 * FramesPerSecond;

}  // namespace

// The lock reads the folder from `_options`, which must stay declared before it; the parameter has
// been moved from by then.
Session::Session(SessionOptions options) : _options(std::move(options)), _lock(_options.DataFolder) {
  const double remembered =
      engine::ParseDouble(engine::ReadFile(ClockFile()).Bytes).value_or(FirstRunUtcSeconds);
  _clock = std::make_shared<engine::VirtualClock>(_options.Now.value_or(remembered));
  // Subscribed once and ahead of Start, so the first start's events arrive too. The handlers read
  // the options when an event comes, so a later change to them counts from the next load.
  engine::Scenes::OnLoaded.Add(this, [this] { _loaded = false; });
  moonmill::DependencyManager::OnEverythingLoaded.Add(this, [this] {
    _loaded = engine::Scenes::Active() != "Boot";
    if (_loaded && _options.SkipTutorials) StoreGraduation();
  });
  moonmill::DependencyManager::OnSomethingFinished.Add(this, [this](const std::string& id) {
    if (_options.SkipTutorials && id == "TutorialsManager") Graduate();
    if (_options.SkipTutorials && !_options.KeepOffers && id == "TutorialsManager") MarkPackOffersSeen();
    if (_options.SkipTutorials && !_options.KeepCalendar && id == "GlimmetCalendarManager")
      moonmill::CalendarManager::Instance->SetNoCalendar();
  });
  Start();
}

// Not Quit, which can throw: an exception leaving a destructor ends the process.
Session::~Session() { Kill(); }

// The previous engine must be gone before this is called, since the new one is built before the
// pointer lets go of the old.
void Session::Start() {
  // Each start has its own chance, as it would for a player.
  const uint64_t seed =
      _options.Seed * 1'000'003 + static_cast<uint64_t>(engine::ToInt64(_clock->UtcSeconds()));
  _engine =
      std::make_unique<engine::Engine>(engine::EngineOptions{.ContentFolders = support::ContentFolders(),
                                                             .DataFolder = _options.DataFolder,
                                                             .TimeSource = _clock,
                                                             .Seed = seed,
                                                             .ScreenSize = _options.Size,
                                                             .Version = moonmill::GameVersion()});
  for (const auto& [service, mode] : _serviceModes) services::SetServiceMode(service, mode);
  moonmill::StartGame(_options.Environment);
  for (const auto& prepare : _preparations) prepare();
}

// Runs at once as well, because the constructor has already made the first start. If it throws, it
// is not kept for later ones.
void Session::AtEveryStart(std::function<void()> prepare) {
  prepare();
  _preparations.push_back(std::move(prepare));
}

void Session::SetConfig(const std::string& key, const std::string& text) {
  // Copies its arguments, since it runs again long after the caller has returned.
  AtEveryStart([=] {
    engine::Value titleData = engine::ParseJson(engine::Assets::Text("TitleData").value());
    titleData[key] = text;
    engine::Assets::Override("texts/TitleData.txt", engine::WriteJson(titleData));
  });
}

void Session::SetService(const std::string& service, const std::string& mode) {
  // Tried before it is noted, so a mistaken mode is not repeated at later starts.
  if (!services::SetServiceMode(service, mode)) throw Failure("unknown service or mode");
  _serviceModes[service] = mode;
}

void Session::RunFrame(const std::function<void()>& draw) {
  if (!_engine) throw Failure("the game is not running");
  // The clock moves first, so the frame already sees the new time.
  _clock->Advance(1.0 / FramesPerSecond);
  _engine->Frame(draw);
  if (++_frames % FramesBetweenClockNotes == 0) RememberClock();
  FailOnErrors();
}

void Session::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) RunFrame({});
}

void Session::RunSeconds(double seconds) {
  // Rounds to whole frames: 0.01 seconds is one frame and 0.005 is none.
  RunFrames(engine::ToInt32(std::round(seconds * FramesPerSecond)));
}

bool Session::RunUntil(const std::function<bool()>& condition, double withinSeconds) {
  const double deadline = PlayedSeconds() + withinSeconds;
  // The condition is tested before the deadline, so one that comes true on the last frame still
  // counts.
  while (!condition()) {
    if (PlayedSeconds() >= deadline) return false;
    RunFrames();
  }
  return true;
}

void Session::Away(double seconds) {
  engine::Engine& game = engine::Engine::Current();
  game.SetFocused(false);
  game.SetPaused(true);
  _clock->Advance(seconds);
  RememberClock();
  // Goes straight to the engine, so this paused frame adds nothing to the played time. The jump in
  // time falls wholly within the pause.
  game.Frame();
  game.SetPaused(false);
  game.SetFocused(true);
  RunFrames();
}

void Session::Shot(const std::string& file) {
  const engine::PixelRect picture{0, 0, engine::ToInt32(_options.Size.X), engine::ToInt32(_options.Size.Y)};
  const engine::OffscreenContext context(picture.Width, picture.Height);
  engine::Renderer renderer;
  // An ordinary frame that also draws: a shot moves the game on by a sixtieth of a second.
  RunFrame([&] { renderer.DrawFrame(picture); });
  if (const std::error_code error = renderer.SavePng(file))
    throw Failure("cannot write " + file + ": " + error.message());
}

void Session::Quit() {
  if (_engine) _engine->Quit();
  Kill();
  // Checked last, so that a failure still leaves the game stopped and its clock noted.
  FailOnErrors();
}

void Session::Kill() {
  if (_engine) RememberClock();
  _engine.reset();
  _loaded = false;
}

double Session::PlayedSeconds() const { return static_cast<double>(_frames) / FramesPerSecond; }

void Session::FailOnErrors() {
  const std::vector<std::string> errors = Log.TakeUnexpected();
  if (!errors.empty()) throw Failure("the game logged an error: " + engine::Join(errors, "\n"));
}

void Session::RememberClock() {
  const engine::FileFaults spared([](auto, auto&) { return std::error_code(); });
  // The result is dropped on purpose: a clock that cannot be noted does not stop the run.
  std::ignore = engine::WriteFile(ClockFile(), std::to_string(_clock->UtcSeconds()));
}

}  // namespace drive
