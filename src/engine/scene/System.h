#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/base/Ref.h"

namespace engine {

// The moments of a frame at which systems run, in order. The components' hooks come between them.
enum class Phase {
  Input,
  Completions,  // then first-frame hooks
  Physics,      // once for each fixed step, after its hooks
  Pointer,      // then per-frame hooks, delayed calls and routines
  Tweens,
  Skeletons,
  Particles,  // then late hooks
  Layout,     // then drawing, end-of-frame routines and destruction
  FrameEnd,
  Paused,  // instead of a frame, about once a second, while the game is in the background
};

// A part of the engine, or a service, that has work in every frame. It outlives all scene objects.
class System : public Owner {
 public:
  virtual void Run(Phase) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  // While any system is busy, quitting goes on running completions, for a bounded time.
  virtual bool Busy() const { return false; }
};

namespace detail {
template <class T>
inline T* Provided = nullptr;
void KeepForThisRun(std::shared_ptr<void> object, System* system, void (*forget)());
[[noreturn]] void ThrowNotProvided(const std::type_info& type);
}  // namespace detail

// Makes `service` the running engine's `T`. One that is also a `System` is run in every frame.
template <class T>
T& Provide(std::shared_ptr<T> service) {
  T& provided = *service;
  System* system = nullptr;
  if constexpr (std::is_polymorphic_v<T>) system = dynamic_cast<System*>(&provided);
  detail::KeepForThisRun(std::move(service), system, [] { detail::Provided<T> = nullptr; });
  return *(detail::Provided<T> = &provided);
}

template <class T>
T* TryUse() {
  return detail::Provided<T>;
}

// Throws when nothing was provided.
template <class T>
T& Use() {
  if (!TryUse<T>()) detail::ThrowNotProvided(typeid(T));
  return *TryUse<T>();
}

// The running engine's one `T`, made at its first use.
template <class T>
T& SystemOf() {
  return TryUse<T>() ? *TryUse<T>() : Provide(std::make_shared<T>());
}

}  // namespace engine
