#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "BareBottle.h"
#include "FullFloor.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/offline/OfflineManager.h"
#include "support/TemporaryFolder.h"

namespace {

// A minute of play, so that every run covers the same saves, shakes and arches.
constexpr int Frames = 3600;

// The n-th floor that a benchmark makes starts n days after one fixed moment, so that every run measures the
// same floors, and the benchmarks with the same repetition measure the same floor.
struct FreshFloor : support::TemporaryFolder, bench::FullFloor {
  explicit FreshFloor(int number) : FullFloor(Path(), FirstStart + number * Day) {}

  static constexpr double FirstStart = 1'767'225'600;  // 2026-01-01, midnight UTC
  static constexpr double Day = 24 * 3600;
};

void BareStep(benchmark::State& state) {
  static int made = 0;
  const FreshFloor floor(made++);
  bench::BareBottle bottle;
  for (auto _ : state) bottle.Step();
  state.counters["pieces"] = bottle.Pieces();
}

// The same copy, its neck opening and shutting on the steps where the game's did in a minute of play, so that
// its pile flows as the game's does.
void FlowingStep(benchmark::State& state) {
  static int made = 0;
  FreshFloor floor(made++);
  bench::BareBottle bottle;
  bottle.FollowNeck([&floor] { floor.Frame(); }, Frames);
  for (auto _ : state) bottle.Step();
  state.counters["pieces"] = bottle.Pieces();
  state.counters["neck_changes"] = bottle.NeckChanges();
}

// `box2d_us` is Box2D's own timing of its step inside the frame, to hold against `BareStep`; `eaten`, the
// pieces that the pile let through to the mouth in the minute; `swept`, the steps that ran the time of
// impact.
void FactoryFrame(benchmark::State& state) {
  static int made = 0;
  FreshFloor floor(made++);
  const b2World& world = engine::Use<engine::PhysicsWorld>().World();
  struct Mouth : engine::Owner {
    int Eaten = 0;
  } mouth;
  moonmill::GlimmetGenerator::OnGlimmetEaten.Add(
      &mouth, [&mouth](const std::string&, double, bool) { ++mouth.Eaten; });
  double stepMilliseconds = 0;
  int swept = 0;
  for (auto _ : state) {
    floor.Frame();
    stepMilliseconds += world.GetProfile().step;
    swept += world.GetContinuousPhysics() ? 1 : 0;
  }
  state.counters["pieces"] = floor.PiecesInBottle();
  state.counters["eaten"] = mouth.Eaten;
  state.counters["swept"] = swept;
  state.counters["box2d_us"] = 1000 * stepMilliseconds / static_cast<double>(state.iterations());
}

// The game moves on between the lists, so that texts change and have to be laid out again.
void DrawList(benchmark::State& state) {
  static int made = 0;
  FreshFloor floor(made++);
  engine::FrameBuilder builder;
  engine::DrawList list;
  builder.Build(list);
  size_t mostCalls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    floor.Frame();
    state.ResumeTiming();
    builder.Build(list);
    mostCalls = std::max(mostCalls, list.Commands().size());
  }
  state.counters["calls"] = static_cast<double>(mostCalls);
  state.counters["vertices"] = static_cast<double>(list.Vertices().size());
  list.TextureSlots = 1;
  builder.Build(list);
  state.counters["software_calls"] = static_cast<double>(list.Commands().size());
}

void SettleAbsences(benchmark::State& state, int64_t seconds, int floorNumber) {
  FreshFloor floor(floorNumber);
  for (auto _ : state) {
    state.PauseTiming();
    floor.Frame();
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        moonmill::OfflineManager::Instance->CalculateOfflineGeneration(seconds, false, true));
  }
}

void OfflineMinute(benchmark::State& state) {
  static int made = 0;
  SettleAbsences(state, 60, made++);
}

void OfflineYear(benchmark::State& state) {
  static int made = 0;
  SettleAbsences(state, int64_t{365} * 24 * 3600, made++);
}

BENCHMARK(BareStep)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlowingStep)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(FactoryFrame)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawList)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(OfflineMinute)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(OfflineYear)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

}  // namespace

// `--save-floor DIR` leaves a floor like those measured in a data folder, for the game or the driver to open.
int main(int argc, char** argv) try {
  engine::SetTerminalLogLevel(engine::LogLevel::Warning);
  if (argc == 3 && std::string_view(argv[1]) == "--save-floor") {
    // On the real date, so that the game itself can go on from the save.
    bench::FullFloor(argv[2], static_cast<double>(std::time(nullptr) - 60)).Game.Quit();
    return EXIT_SUCCESS;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
  std::fprintf(stderr, "moonmill-bench: %s\n", error.what());
  return EXIT_FAILURE;
}
