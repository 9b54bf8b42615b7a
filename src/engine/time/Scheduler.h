#pragma once

#include "engine/base/Event.h"
#include "engine/time/Routine.h"

namespace engine {

struct RunningRoutine {
  RunningRoutine(Routine routine, const std::type_info& source);

  void Resume();
  void Stop();

  // Empty once the routine has ended.
  std::optional<Routine> Root;
  Routine::Frame Innermost;
  const std::type_info* Source;
  Wait Waiting;
  int64_t WaitBeganInFrame = 0;
  double Due = 0;
  bool Executing = false;
  bool Stopped = false;
};

struct DelayedCall::State {
  Life Caller;
  MethodKey Key;
  Callback<> Call;
  double Due = 0;
  double Interval = 0;
};

// Holds everything that waits for a later moment, and runs it when the engine says so.
class Scheduler {
 public:
  // The caller resumes it for the first time.
  std::shared_ptr<RunningRoutine> Add(Routine routine, const std::type_info& source);
  DelayedCall Add(DelayedCall::State call);
  std::vector<DelayedCall> CallsOf(const Owner& caller, std::optional<MethodKey> key) const;
  void Post(Callback<> callback, double afterRealSeconds);

  void RunPosted();
  void RunCallsAndRoutines();
  void RunEndOfFrame();
  // Whether something posted is due within the given time.
  bool HasPosted(double withinRealSeconds) const;
  int64_t EndsOfFrame() const { return _endsOfFrame; }

 private:
  struct Posted {
    Callback<> Call;
    int64_t Frame = 0;
    double Due = 0;
  };

  void RunCalls();
  void ResumeWhere(bool (*ready)(const RunningRoutine&));

  std::vector<std::shared_ptr<RunningRoutine>> _routines;
  std::vector<std::shared_ptr<DelayedCall::State>> _calls;
  std::vector<Posted> _posted;
  int64_t _endsOfFrame = 0;
};

}  // namespace engine
