#pragma once

#include <cstdint>

namespace engine {

// The running engine's clocks, all in seconds.
class Time {
 public:
  static constexpr float FixedDelta = 1.0f / 60;
  // A longer frame counts as this long in game time.
  static constexpr float MaxDelta = 1.0f / 3;

  // This frame's length in game time; `FixedDelta` during a physics step.
  static float Delta();
  static float UnscaledDelta();
  static float SmoothDelta();
  // Game time: the sum of the frames' scaled lengths.
  static double Now();
  static double UnscaledNow();
  // Since the engine started, pauses and system sleep included.
  static double RealSeconds();
  // Since 1970, by the device's clock.
  static double UtcSeconds();
  static int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;
  static void Start();
  static void BeginFrame();
  static void SkipPause();
  // True for as long as this frame owes another physics step.
  static bool NextFixedStep();
};

}  // namespace engine
