/*
 * Keeps posted callbacks, delayed calls and started routines in three lists, and runs what has
 * fallen due when one of the `Run` methods is called. A routine that reaches a wait notes in its
 * `RunningRoutine` which coroutine is waiting, since when and until when. `ResumeWhere` later
 * tests the routines for readiness and resumes that innermost coroutine, not the root.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/time/Reply.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Sums of frame lengths fall a hair short of the round numbers that callers wait for.
bool Reached(double now, double due) { return now + 1e-6 >= due; }

bool ReadyInUpdate(const RunningRoutine& run) {
  // Without this, `Seconds(0)` could end in the very frame it began in.
  if (run.WaitBeganInFrame == Time::Frame()) return false;
  switch (run.Waiting.Kind) {
    case Wait::For::Frames:
      return Reached(static_cast<double>(Time::Frame()), run.Due);
    case Wait::For::Seconds:
      return Reached(Time::Now(), run.Due);
    case Wait::For::RealSeconds:
      return Reached(Time::RealSeconds(), run.Due);
    case Wait::For::Condition:
      return run.Waiting.Condition();
    case Wait::For::EndOfFrame:
      return false;
  }
}

bool ReadyAtEndOfFrame(const RunningRoutine& run) {
  return run.Waiting.Kind == Wait::For::EndOfFrame &&
         static_cast<double>(Use<Scheduler>().EndsOfFrame()) >= run.Due;
}

// With 7 ends counted, `EndOfFrame()` is due at 8, which the next `RunEndOfFrame` reaches by
// counting before it tests.
double CountedFrom(Wait::For kind) {
  if (kind == Wait::For::Frames) return static_cast<double>(Time::Frame());
  if (kind == Wait::For::EndOfFrame) return static_cast<double>(Use<Scheduler>().EndsOfFrame());
  return kind == Wait::For::Seconds ? Time::Now() : Time::RealSeconds();
}

}  // namespace

RunningRoutine::RunningRoutine(Routine routine, const std::type_info& source)
    : Root(std::move(routine)), Innermost(Root->_frame), Source(&source) {
  Innermost.promise().Run = this;
}

// Control comes back at the next wait or when the root ends, since a finished inner routine passes
// straight on to its caller. Exceptions climb the same way through `await_resume`, and one still
// uncaught leaves the root inside `Guard`.
void RunningRoutine::Resume() {
  if (!Root) return;
  const Routine& root = *Root;
  Executing = true;
  Innermost.resume();
  Executing = false;
  if (root._frame.done()) Guard([&] { root.await_resume(); }, Source);
  if (Stopped || root._frame.done()) Stop();
}

void RunningRoutine::Stop() {
  Stopped = true;
  // A running coroutine must not be destroyed; `Resume` calls this again once it has given up
  // control.
  if (!Executing) Root.reset();
}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& run = *frame.promise().Run;
  run.Innermost = frame;
  run.WaitBeganInFrame = Time::Frame();
  // `Frames(3)` in frame 10 is due at 13. NaN counts as zero, since no clock would ever reach it.
  run.Due = CountedFrom(Kind) + (std::isnan(Amount) ? 0 : Amount);
  run.Waiting = *this;
}

bool RoutineHandle::Running() const {
  const auto run = _run.lock();
  return run && !run->Stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

bool DelayedCall::Pending() const {
  const auto state = _state.lock();
  return state && state->Call;
}

void DelayedCall::Cancel() const {
  if (const auto state = _state.lock()) state->Call = {};
}

std::shared_ptr<RunningRoutine> Scheduler::Add(Routine routine, const std::type_info& source) {
  return _routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), source));
}

DelayedCall Scheduler::Add(DelayedCall::State call) {
  return DelayedCall(_calls.emplace_back(std::make_shared<DelayedCall::State>(std::move(call))));
}

std::vector<DelayedCall> Scheduler::CallsOf(const Owner& caller, std::optional<MethodKey> key) const {
  std::vector<DelayedCall> found;
  for (const auto& call : _calls) {
    if (call->Call && call->Caller == caller.Lifetime() && (!key || call->Key == *key))
      found.emplace_back(call);
  }
  return found;
}

void Scheduler::Post(Callback<> callback, double afterRealSeconds) {
  _posted.push_back({std::move(callback), Time::Frame(), Time::RealSeconds() + afterRealSeconds});
}

bool Scheduler::HasPosted(double withinRealSeconds) const {
  const double limit = Time::RealSeconds() + withinRealSeconds;
  return std::any_of(_posted.begin(), _posted.end(),
                     [&](auto& posted) { return Reached(limit, posted.Due); });
}

void Scheduler::RunPosted() {
  if (_posted.empty()) return;
  const double now = Time::RealSeconds();
  std::vector<Posted> due;
  // Due entries are set aside first, because a callback may post again and so change `_posted`.
  // Anything posted in this same frame is held back, even without a delay.
  std::erase_if(_posted, [&](const Posted& posted) {
    const bool ready = posted.Frame < Time::Frame() && Reached(now, posted.Due);
    if (ready) due.push_back(posted);
    return ready || !posted.Call;
  });
  // After a long frame an answer still comes ahead of the time-out that was sent before it.
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.Due < b.Due; });
  for (const Posted& posted : due) posted.Call();
}

void Scheduler::RunCallsAndRoutines() {
  RunCalls();
  ResumeWhere(ReadyInUpdate);
}

void Scheduler::RunEndOfFrame() {
  ++_endsOfFrame;
  ResumeWhere(ReadyAtEndOfFrame);
}

void Scheduler::RunCalls() {
  std::erase_if(_calls, [](auto& call) { return !call->Call; });
  std::vector<std::shared_ptr<DelayedCall::State>> due;
  for (const auto& call : _calls) {
    if (Reached(Time::Now(), call->Due)) due.push_back(call);
  }
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->Due < b->Due; });
  for (const auto& call : due) {
    // A single call is emptied before it runs, so it is no longer pending inside its own callback.
    // A repeating one runs from a copy, which outlasts a `Cancel` from within.
    const Callback<> callback = call->Interval > 0 ? call->Call : std::exchange(call->Call, {});
    // Counting from the due time keeps lateness from adding up: with an interval of 0.5, a call
    // due at 2.0 but run at 3.1 is next due at 2.5, so the following pass runs it again.
    call->Due += call->Interval;
    callback();
  }
}

void Scheduler::ResumeWhere(bool (*ready)(const RunningRoutine&)) {
  std::erase_if(_routines, [](auto& run) { return run->Stopped; });
  // The count is taken once, so routines started during the pass wait for the next one. The list
  // may grow meanwhile, but `run` stays valid because only the pointers move.
  for (size_t index = 0, count = _routines.size(); index < count; ++index) {
    RunningRoutine& run = *_routines[index];
    try {
      if (!run.Stopped && ready(run)) run.Resume();
    } catch (...) {
      // A condition that throws ends its own routine and leaves the others running.
      ReportException(run.Source);
      run.Stop();
    }
  }
}

void Post(Callback<> callback, double afterRealSeconds) {
  Use<Scheduler>().Post(std::move(callback), afterRealSeconds);
}

Owner* Forever() { return &Engine::Current(); }

}  // namespace engine
