/*
 * Passes the calls on a tween handle to its timeline, and builds sequences by adding timelines to
 * one another as steps. A handle holds a weak pointer, so each operation locks it first and does
 * nothing when the timeline is gone. The settings return a copy of the handle that refers to the
 * same timeline, which lets calls be chained.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

Tween Tween::With(Ease ease) const {
  if (const auto timeline = _timeline.lock()) timeline->Easing = ease;
  return *this;
}

Tween Tween::After(float delaySeconds) const {
  if (const auto timeline = _timeline.lock()) timeline->Delay = delaySeconds > 0 ? delaySeconds : 0;
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  if (const auto timeline = _timeline.lock()) {
    // A count of 0 would leave no length at all, so it becomes 1. Negative counts loop without
    // end.
    timeline->LoopCount = count == 0 ? 1 : count;
    timeline->LoopKind = kind;
  }
  return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
  if (const auto timeline = _timeline.lock()) timeline->Unscaled = unscaled;
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  if (const auto timeline = _timeline.lock()) timeline->TimeScale = scale;
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  if (const auto timeline = _timeline.lock()) timeline->OnUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (const auto timeline = _timeline.lock()) timeline->OnComplete = std::move(callback);
  return *this;
}

Tween Tween::OnEnd(Callback<> callback) const {
  if (const auto timeline = _timeline.lock()) timeline->OnEnd = std::move(callback);
  return *this;
}

bool Tween::Running() const {
  const auto timeline = _timeline.lock();
  return timeline && timeline->Running();
}

void Tween::Kill() const {
  if (const auto timeline = _timeline.lock()) timeline->Kill();
}

void Tween::Complete() const {
  if (const auto timeline = _timeline.lock()) timeline->Complete();
}

Sequence::Sequence(Ref<Owner> owner) : Tween(SystemOf<TweenRunner>().Start(owner, 0)), _owner(owner) {}

Sequence& Sequence::Then(const Tween& tween) {
  // Read before the step is added, so the step starts where the longest so far ends: after steps
  // of 1 and 3 seconds that both start at 0, it starts at 3.
  _latestStart = Length();
  return Also(tween);
}

Sequence& Sequence::Wait(float seconds) {
  // An empty timeline that only adds length. As it goes through `Then`, an `Also` after it starts
  // together with the wait, not at its end.
  return Then(Tween(SystemOf<TweenRunner>().Start(_owner, seconds)));
}

Sequence& Sequence::Call(Callback<> callback) {
  _latestStart = Length();
  return CallAt(_latestStart, std::move(callback));
}

Sequence& Sequence::Also(const Tween& tween) { return At(_latestStart, tween); }

Sequence& Sequence::At(float seconds, const Tween& tween) {
  const auto timeline = _timeline.lock();
  auto step = tween._timeline.lock();
  if (timeline && step) timeline->AddStep(seconds, std::move(step));
  return *this;
}

Sequence& Sequence::CallAt(float seconds, Callback<> callback) {
  // A step with no length is complete as soon as the sequence reaches it going forwards, which
  // runs the callback. Rewinding over it does not.
  return At(seconds, Tween(SystemOf<TweenRunner>().Start(_owner, 0)).OnComplete(std::move(callback)));
}

float Sequence::Length() const {
  const auto timeline = _timeline.lock();
  return timeline ? timeline->Seconds : 0;
}

void KillTweens(const Owner* target) {
  // `RunningOn` gives a list of its own, so callbacks that start tweens don't disturb this loop.
  for (const auto& timeline : SystemOf<TweenRunner>().RunningOn(target)) timeline->Kill();
}

void CompleteTweens(const Owner* target) {
  for (const auto& timeline : SystemOf<TweenRunner>().RunningOn(target)) timeline->Complete();
}

}  // namespace engine
