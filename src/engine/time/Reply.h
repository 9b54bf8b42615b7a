#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/time/Routine.h"

namespace engine {

// Runs the callback among the completions of the next frame, or of the first one after so many real seconds.
void Post(Callback<> callback, double afterRealSeconds = 0);
// Owns what should last as long as the running engine.
Owner* Forever();

struct Nothing {};

// An answer that comes on a later frame, at most once, and never to a dead owner. Copies share the answer.
//   service.Fetch().Then(this, &Shop::OnFetched);     const Prices prices = co_await service.Fetch();
template <class T = Nothing>
class Reply {
 public:
  // A reply that is already on its way.
  static Reply Of(T result, double afterRealSeconds = 0) {
    Reply reply;
    reply.Send(std::move(result), afterRealSeconds);
    return reply;
  }

  // Of several answers only the first to arrive counts, so a time-out can be sent ahead.
  void Send(T result, double afterRealSeconds = 0) const {
    Post({Forever(), [self = *this, result = std::move(result)] { self.Deliver(result); }}, afterRealSeconds);
  }
  // For those who already run among a later frame's completions.
  void Deliver(T result) const {
    const auto state = _state;
    if (state->Result) return;
    const T& stored = state->Result.emplace(std::move(result));
    std::exchange(state->Waiting, {}).Raise(stored);
  }

  template <class Self, class Handler>
  const Reply& Then(Self* owner, Handler handler) const {
    if (Done()) {
      Post({owner, [self = *this, late = Callback<T>(owner, std::move(handler))] { late(self.Result()); }});
    } else {
      _state->Waiting.Add(owner, std::move(handler));
    }
    return *this;
  }

  bool Done() const { return _state->Result.has_value(); }
  // Throws until the answer has arrived.
  const T& Result() const { return _state->Result.value(); }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const {
    Until([self = *this] { return self.Done(); }).await_suspend(frame);
  }
  T await_resume() const { return Result(); }

 private:
  struct State {
    std::optional<T> Result;
    Event<T> Waiting;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
