/*
 * Carries one change, or a sequence of steps, through its delay, loops and end. `Advance` adds up
 * time for `Seek`, which works out the loop, and `ShowLoop` then either calls `Show` with eased
 * progress or plays or rewinds the steps, which are sought in the same way. Callbacks may kill a
 * timeline midway, so `Running` is asked again after them.
 */
#include "engine/tween/Timeline.h"

#include <ranges>

#include "engine/math/Math.h"

namespace engine {

void Timeline::Advance(float seconds) {
  _elapsed += seconds;
  const double time = _elapsed - Delay;
  if (time < 0) return;
  if (!Endless() && time >= Total()) {
    Complete();
  } else {
    Seek(time, true);
  }
}

void Timeline::Complete() {
  if (!Running()) return;
  if (!Endless()) Seek(Total(), true);
  // A step's callback may have killed it.
  if (!Running()) return;
  _ended = true;
  if (!Endless()) OnComplete();
  OnEnd();
}

void Timeline::Kill() {
  if (!Running()) return;
  _ended = true;
  // Progress 0 puts a punched object back to rest. Before `Begin` has run there is no resting
  // value to go back to.
  if (PunchKind && _begun && !_passed) Show(0);
  for (const Step& step : _steps) {
    if (!step.Part->_passed) step.Part->Kill();
  }
  OnEnd();
}

void Timeline::AddStep(float start, std::shared_ptr<Timeline> step) {
  step->Nested = true;
  if (step->Endless()) step->LoopCount = 1;
  // The delay moves into the start, since `Seek` leaves delays out: a step at 1 with a delay of
  // 0.5 and two loops of 1 second runs from 1.5 to 3.5.
  start += step->Delay;
  Seconds = std::max(Seconds, start + static_cast<float>(step->Total()));
  const auto place = std::ranges::upper_bound(_steps, start, {}, &Step::Start);
  _steps.insert(place, {start, std::move(step)});
}

void Timeline::Seek(double time, bool forwards) {
  if (!_begun && Begin) Begin();
  _begun = true;

  const bool atEnd = !Endless() && time >= Total();
  // At the end the division would give `LoopCount`, one past the last loop, so the last loop is
  // shown at its full length instead.
  const int64_t loop = atEnd ? LoopCount - 1 : Seconds > 0 ? ToInt64(time / Seconds) : 0;
  // A sequence has to leave one loop properly before it enters the next.
  while (!_steps.empty() && _loop != loop && Running()) {
    const bool onwards = loop > _loop;
    ShowLoop(_loop, onwards ? Seconds : 0, forwards);
    _loop += onwards ? 1 : -1;
    if (LoopKind == Loop::Restart && onwards) RewindSteps(0);
  }
  if (!Running()) return;
  ShowLoop(loop, atEnd ? Seconds : time - static_cast<double>(loop) * Seconds, forwards);
  if (Running()) OnUpdate();
}

void Timeline::ShowLoop(int64_t loop, double time, bool forwards) {
  const bool mirrored = LoopKind == Loop::Yoyo && loop % 2 == 1;
  if (mirrored) time = Seconds - time;
  if (Show) {
    const bool instantEnd = forwards && !mirrored;
    Show(Eased(Easing, Seconds > 0 ? static_cast<float>(time / Seconds) : instantEnd ? 1 : 0));
  } else if (forwards != mirrored) {
    PlaySteps(time);
  } else {
    RewindSteps(time);
  }
}

void Timeline::PlaySteps(double time) {
  // By index, since a callback may add steps; steps are never taken out, so a part outlives the loop.
  for (size_t index = 0; index < _steps.size() && Running(); ++index) {
    const float start = _steps[index].Start;
    Timeline& part = *_steps[index].Part;
    if (start > time) break;
    if (part._passed || !part.Running()) continue;
    part._reached = true;
    // Set before any callback runs: if one kills the sequence, `Kill` skips this part, whose
    // `OnEnd` still follows below and so isn't run twice.
    part._passed = time >= start + static_cast<float>(part.Total());
    part.Seek(part._passed ? part.Total() : time - start, true);
    if (!part._passed) continue;
    part.OnComplete();
    part.OnEnd();
  }
}

void Timeline::RewindSteps(double time) {
  // Last to first, so that where steps change the same value the earliest one has the final say.
  for (const Step& step : std::views::reverse(_steps)) {
    Timeline& part = *step.Part;
    if (!part._reached || !part.Running() || time > step.Start + part.Total()) continue;
    part._passed = false;
    part._reached = time > step.Start;
    part.Seek(std::max(0.0, time - step.Start), false);
  }
}

}  // namespace engine
