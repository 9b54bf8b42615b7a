#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;

enum class Loop { Restart, Yoyo };

// A handle to a change over time; Tweens.h has the functions that start one. It runs whether or not its
// target is active, and vanishes with its target. On an ended or empty handle every operation does nothing.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  // Out-quad unless told otherwise.
  Tween With(Ease ease) const;
  // The starting value is read when the delay is over.
  Tween After(float delaySeconds) const;
  // Each way of a yo-yo counts as one loop.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  Tween Unscaled(bool unscaled = true) const;

  // 0 holds it still.
  Tween SetTimeScale(float scale) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;
  // Runs when the tween is killed, and also after `OnComplete`.
  Tween OnEnd(Callback<> callback) const;

  bool Running() const;
  explicit operator bool() const { return Running(); }
  // Stops where it is.
  void Kill() const;
  // Jumps to the end, callbacks and all. An endless tween is killed.
  void Complete() const;

  Wait operator co_await() const {
    return Until([self = *this] { return !self.Running(); });
  }

 private:
  friend class Sequence;
  std::weak_ptr<Timeline> _timeline;
};

// Tweens and calls on one time line. Add the steps first and the settings of `Tween` last:
//   Sequence(this).Then(ScaleTo(Icon, 1.3f, 0.1f)).Wait(0.2f).Call({this, &Cell::Swap}).Unscaled();
class Sequence : public Tween {
 public:
  explicit Sequence(Ref<Owner> owner);

  // These start at the end of everything so far.
  Sequence& Then(const Tween& tween);
  Sequence& Wait(float seconds);
  Sequence& Call(Callback<> callback);
  // Starts together with the latest `Then`.
  Sequence& Also(const Tween& tween);
  // These count from the start of the sequence.
  Sequence& At(float seconds, const Tween& tween);
  Sequence& CallAt(float seconds, Callback<> callback);

 private:
  float Length() const;

  Ref<Owner> _owner;
  float _latestStart = 0;
};

// The target is the object or component that a tween changes, or the owner of a sequence or value tween.
void KillTweens(const Owner* target);
void CompleteTweens(const Owner* target);

}  // namespace engine
