#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Marks.h"
#include "engine/serial/Archive.h"
#include "engine/time/Routine.h"

namespace engine {

class Drawable;
class SceneObject;

// A piece of behaviour on a scene object. docs/engine.md gives the order of the hooks.
class Component : public Owner {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  virtual void Fields(Archive&) {}
  // For the content check: adds what is wrong with the loaded fields. No hook has run.
  virtual void Check(std::vector<std::string>& /*problems*/) {}
  // Spares the drawing a `dynamic_cast` for every component in every frame.
  virtual Drawable* AsDrawable() { return nullptr; }
  // The bits of `engine/scene/Marks.h` that this class answers to. The same for all its life: its object
  // counts them when the component is added and takes them away when it is removed.
  virtual uint32_t Marks() const { return 0; }

  SceneObject& Object() const { return *_object; }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool ActiveAndEnabled() const;

  // Runs the routine up to its first wait. It stops when the object is deactivated; on an inactive object
  // it does not start, with a warning.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Calls a method of this component, or a lambda, after so much game time, even while inactive.
  template <class Handler>
  DelayedCall CallAfter(double seconds, Handler handler) {
    return CallEvery(seconds, 0, std::move(handler));
  }
  template <class Handler>
  DelayedCall CallEvery(double firstAfter, double interval, Handler handler) {
    const MethodKey key = KeyOf(handler);
    return Schedule(firstAfter, interval, key, {SelfFor(handler), std::move(handler)});
  }
  template <class Method>
  void CancelCalls(Method method) {
    for (const DelayedCall& call : PendingCalls(KeyOf(method))) call.Cancel();
  }
  void CancelCalls();
  template <class Method>
  bool IsCallPending(Method method) const {
    return !PendingCalls(KeyOf(method)).empty();
  }

 protected:
  // Once, when the object first becomes active, whether or not this component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before this component's first per-frame hook.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after `OnCreate` has run.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // A component whose `OnUpdate` or `OnLateUpdate` has nothing to do for a while leaves it with false, and
  // comes back with true: the hook then runs again from the next frame on, after those that stayed.
  void SetUpdating(bool updating) { SetTicking(UpdateTick, updating); }
  void SetLateUpdating(bool updating) { SetTicking(LateTick, updating); }

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class TreeBuilder;
  enum Tick { FixedTick, UpdateTick, LateTick, TickCount };

  // A component that leaves one of these alone is not called for it again.
  virtual void OnFixedUpdate() { _wants[FixedTick] = false; }
  virtual void OnUpdate() { _wants[UpdateTick] = false; }
  virtual void OnLateUpdate() { _wants[LateTick] = false; }

  void SetTicking(Tick tick, bool wants);
  template <class Self, class Method>
  Self* SelfFor(Method Self::*) {
    return static_cast<Self*>(this);
  }
  Component* SelfFor(const auto&) { return this; }
  DelayedCall Schedule(double firstAfter, double interval, MethodKey key, Callback<> callback);
  std::vector<DelayedCall> PendingCalls(std::optional<MethodKey> key) const;

  SceneObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _destroyed = false;
  bool _wants[TickCount] = {true, true, true};
  bool _listed[TickCount] = {};
};

}  // namespace engine

#include "engine/scene/SceneObject.h"
