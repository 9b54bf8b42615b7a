/*
 * Passes a component's requests on: its switches and its wish for ticks go to the `Lifecycle`, its
 * routines and delayed calls to the `Scheduler`. The component holds handles to its routines, but
 * asks the scheduler for its pending calls whenever it needs them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/System.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing. Before the component has an object, the flag alone
  // changes.
  if (std::exchange(_enabled, enabled) != enabled && _object) Use<Lifecycle>().Refresh(*this);
}

void Component::SetTicking(Tick tick, bool wants) {
  if (std::exchange(_wants[tick], wants) != wants && _object) Use<Lifecycle>().Retick(*this, tick);
}

bool Component::ActiveAndEnabled() const { return _enabled && !_destroyed && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->ActiveInHierarchy()) {
    LogWarning(TypeName(typeid(*this)) + " cannot start a routine, since '" + _object->Path() +
               "' is inactive");
    return {};
  }
  const auto run = Use<Scheduler>().Add(std::move(routine), typeid(*this));
  // Dropping finished routines here keeps the list from growing with each start.
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.Running(); });
  _routines.emplace_back(run);
  // The routine is listed by now, so a `StopAllRoutines` in its first stretch finds it too.
  run->Resume();
  return RoutineHandle(run);
}

void Component::StopAllRoutines() {
  // The list is emptied before the first `Stop`, so nothing that stopping sets off can change the
  // vector being walked.
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

DelayedCall Component::Schedule(double firstAfter, double interval, MethodKey key, Callback<> callback) {
  return Use<Scheduler>().Add({Lifetime(), key, std::move(callback), Time::Now() + firstAfter, interval});
}

std::vector<DelayedCall> Component::PendingCalls(std::optional<MethodKey> key) const {
  return Use<Scheduler>().CallsOf(*this, key);
}

void Component::CancelCalls() {
  for (const DelayedCall& call : PendingCalls(std::nullopt)) call.Cancel();
}

}  // namespace engine
