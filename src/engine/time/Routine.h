#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

// Work that goes on over several frames; `Component::StartRoutine` runs it. Awaiting another routine runs
// that one in place. A routine takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* Run = nullptr;
    Frame Caller;
    std::exception_ptr Error;

    struct Return : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
        if (const Frame caller = frame.promise().Caller) return caller;
        return std::noop_coroutine();
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const {
    _frame.promise().Run = caller.promise().Run;
    _frame.promise().Caller = caller;
    return _frame;
  }
  void await_resume() const {
    if (_frame.promise().Error) std::rethrow_exception(_frame.promise().Error);
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// What a routine can wait for. Every wait gives up control, however short it is.
struct [[nodiscard]] Wait {
  enum class For { Frames, EndOfFrame, Seconds, RealSeconds, Condition };

  For Kind = For::Frames;
  double Amount = 1;
  std::function<bool()> Condition = {};

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

inline Wait NextFrame() { return {}; }
inline Wait Frames(int count) { return {Wait::For::Frames, static_cast<double>(count)}; }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
inline Wait Seconds(double seconds) { return {Wait::For::Seconds, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::For::RealSeconds, seconds}; }
// The condition is asked once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

// A started routine. Awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : _run(std::move(run)) {}

  bool Running() const;
  explicit operator bool() const { return Running(); }
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  Wait operator co_await() const {
    return Until([self = *this] { return !self.Running(); });
  }

 private:
  std::weak_ptr<RunningRoutine> _run;
};

// A call that `Component::CallAfter` or `CallEvery` has scheduled.
class DelayedCall {
 public:
  struct State;

  DelayedCall() = default;
  explicit DelayedCall(std::weak_ptr<State> state) : _state(std::move(state)) {}

  bool Pending() const;
  void Cancel() const;

 private:
  std::weak_ptr<State> _state;
};

}  // namespace engine
