/*
 * Holds the clocks in one record that `BeginFrame` moves on and the getters read. It caps the real
 * time since the last frame, scales it, and adds it both to game time and to what physics is owed.
 * `NextFixedStep` then pays that debt one step at a time.
 */
#include "engine/time/Time.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct FrameClock {
  double StartedAt = 0;
  double LastFrameAt = 0;
  double Now = 0;
  double UnscaledNow = 0;
  double FixedOwed = 0;
  float Delta = 0;
  float UnscaledDelta = 0;
  float SmoothDelta = 0;
  float Scale = 1;
  int64_t Frame = 0;
  bool InFixedStep = false;
} frameClock;

}  // namespace

float Time::Delta() { return frameClock.InFixedStep ? FixedDelta : frameClock.Delta; }
float Time::UnscaledDelta() { return frameClock.UnscaledDelta; }
float Time::SmoothDelta() { return frameClock.SmoothDelta; }
double Time::Now() { return frameClock.Now; }
double Time::UnscaledNow() { return frameClock.UnscaledNow; }
double Time::RealSeconds() { return Engine::Options().TimeSource->Seconds() - frameClock.StartedAt; }
double Time::UtcSeconds() { return Engine::Options().TimeSource->UtcSeconds(); }
int64_t Time::Frame() { return frameClock.Frame; }
float Time::Scale() { return frameClock.Scale; }
// NaN fails the comparison and so stops time, as a negative scale does.
void Time::SetScale(float scale) { frameClock.Scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

void Time::Start() { frameClock = {.StartedAt = Engine::Options().TimeSource->Seconds()}; }

// The next frame is then measured from here, not from before the pause.
void Time::SkipPause() { frameClock.LastFrameAt = RealSeconds(); }

void Time::BeginFrame() {
  const double now = RealSeconds();
  // A gap of 2 s counts as 1/3 s, and the rest is dropped because `LastFrameAt` has moved on.
  const double unscaled = Clamp(now - std::exchange(frameClock.LastFrameAt, now), 0, MaxDelta);
  const double scaled = unscaled * frameClock.Scale;
  frameClock.UnscaledNow += unscaled;
  frameClock.Now += scaled;
  frameClock.FixedOwed += scaled;
  frameClock.UnscaledDelta = static_cast<float>(unscaled);
  frameClock.Delta = static_cast<float>(scaled);
  frameClock.SmoothDelta = Lerp(frameClock.SmoothDelta, frameClock.Delta, frameClock.Frame == 0 ? 1 : 0.2f);
  ++frameClock.Frame;
}

bool Time::NextFixedStep() {
  // A frame that comes a little early still takes its step; otherwise a 60 Hz display would see frames of
  // no step and of two.
  constexpr double Step = 1.0 / 60, Slack = Step / 4;
  // The call that returns false also brings `Delta` back to the frame's own length. An early step
  // leaves a small negative debt: 0.015 passes and becomes about -0.0017.
  frameClock.InFixedStep = frameClock.FixedOwed >= Step - Slack;
  if (frameClock.InFixedStep) frameClock.FixedOwed -= Step;
  return frameClock.InFixedStep;
}

}  // namespace engine
