#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// What a `Tween` is a handle to: one change, or the steps of a sequence.
class Timeline {
 public:
  Ref<Owner> Target;
  // Of one loop.
  float Seconds = 0;
  float Delay = 0;
  int LoopCount = 1;
  Loop LoopKind = Loop::Restart;
  Ease Easing = Ease::OutQuad;
  bool Unscaled = false;
  float TimeScale = 1;
  // Belongs to a sequence, which moves it.
  bool Nested = false;
  // Set for punches: of those on one target with the same kind, only one runs.
  const std::type_info* PunchKind = nullptr;

  std::function<void()> Begin;
  std::function<void(float)> Show;
  Callback<> OnUpdate, OnComplete, OnEnd;

  bool Running() const { return !_ended && Target; }
  bool Begun() const { return _begun; }
  void Advance(float seconds);
  void Complete();
  void Kill();
  void AddStep(float start, std::shared_ptr<Timeline> step);

 private:
  struct Step {
    float Start = 0;
    std::shared_ptr<Timeline> Part;
  };

  bool Endless() const { return LoopCount < 0; }
  double Total() const { return static_cast<double>(Seconds) * LoopCount; }
  // Times count from the end of the delay. Only moving forwards runs the callbacks of steps.
  void Seek(double time, bool forwards);
  void ShowLoop(int64_t loop, double time, bool forwards);
  void PlaySteps(double time);
  void RewindSteps(double time);

  std::vector<Step> _steps;
  double _elapsed = 0;
  int64_t _loop = 0;
  bool _begun = false;
  bool _ended = false;
  // As a step: whether the sequence has reached its start, and its end.
  bool _reached = false;
  bool _passed = false;
};

}  // namespace engine
