/*
 * Runs start-up steps in the order their dependencies allow, a limited number at a time, and then
 * changes scene. `StartLoading` counts the steps and launches those that are ready; each report
 * comes back to `SomethingFinished`, which moves the step to the done list, queues its triggers
 * and searches again. A step may report while it is still being launched, so these methods can run
 * nested inside each other. Meanwhile `OnUpdate` measures the time without a report and declares a
 * stall when it grows too long.
 */
#include "core/startup/DependencyManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

using Loadables = std::vector<engine::Ref<ILoadable>>;

// Empty when no step has the id, which `IsReady` takes as a dependency that is not done.
engine::Ref<ILoadable> WithId(const Loadables& things, const std::string& id) {
  for (const auto& thing : things) {
    if (thing && thing->Id == id) return thing;
  }
  return {};
}

void CollectWithTriggers(const Loadables& things, Loadables& all) {
  for (const auto& thing : things) {
    // Skipping known steps also ends the recursion when triggers form a circle.
    if (!thing || Holds(all, thing)) continue;
    all.push_back(thing);
    CollectWithTriggers(thing->Triggers, all);
  }
}

}  // namespace

void DependencyManager::Fields(engine::Archive& archive) {
  archive("StartLoadingAutomatically", StartLoadingAutomatically);
  archive("ShouldntDestroyOnLoad", ShouldntDestroyOnLoad);
  archive("SceneToLoad", SceneToLoad);
  archive("ThingsToLoadAtTheSameTime", ThingsToLoadAtTheSameTime);
  archive("ThingsToLoad", ThingsToLoad);
}

void DependencyManager::Check(std::vector<std::string>& problems) {
  if (!SceneToLoad.empty() && !engine::Scenes::Exists(SceneToLoad)) {
    problems.push_back("There is no scene '" + SceneToLoad + "'");
  }
  Loadables all;
  // Triggered steps are included, because a step may depend on one that only a trigger brings in.
  CollectWithTriggers(ThingsToLoad, all);
  std::vector<std::string> ids;
  for (const auto& thing : all) {
    if (Holds(ids, thing->Object().Name)) problems.push_back("Two steps are called " + thing->Object().Name);
    ids.push_back(thing->Object().Name);
  }
  // A second pass, so that a step may wait for one that comes later in the list.
  for (const auto& thing : all) {
    for (const std::string& id : thing->Dependencies) {
      if (!Holds(ids, id))
        problems.push_back(thing->Object().Name + " waits for " + id + ", which never loads");
    }
  }
}

void DependencyManager::OnStart() {
  if (StartLoadingAutomatically) StartLoading();
}

void DependencyManager::OnUpdate() {
  // An empty clock means that nothing is being watched, as before loading or after a failure.
  if (!_silentSeconds) return;
  // A frozen or paused app is no stall, so one frame counts for little.
  *_silentSeconds += std::min(engine::Time::UnscaledDelta(), engine::Time::MaxDelta);
  if (*_silentSeconds >= StallSeconds) ReportStall();
}

void DependencyManager::StartLoading() {
  _initialTime = engine::Time::Now();
  _currentScene = DunmoreSceneManager::GetActiveScene();
  if (ShouldntDestroyOnLoad) engine::Scenes::KeepAcrossScenes(Object());
  _alreadyChecked.clear();
  CalculateThingsToLoad(ThingsToLoad);
  if (!ThingsToLoad.empty()) _silentSeconds = 0;
  SeeIfThingsReadyToLoad();
}

// Counts triggered steps ahead of time, each id once, so that the total does not grow when they
// are queued. One listed step with two triggers counts 3, and finishing it gives 1/3.
void DependencyManager::CalculateThingsToLoad(const Loadables& things) {
  for (const auto& thing : things) {
    if (Holds(_alreadyChecked, thing->Id)) continue;
    _alreadyChecked.push_back(thing->Id);
    ++_thingsToLoad;
    CalculateThingsToLoad(thing->Triggers);
  }
}

void DependencyManager::SeeIfThingsReadyToLoad() {
  // By index: a step that reports at once shortens the list under this loop.
  for (size_t index = 0; index < ThingsToLoad.size() && _thingsLoading < ThingsToLoadAtTheSameTime; ++index) {
    // A step that finishes inside `Launch` starts a nested search from the front, so steps that
    // moved to a lower index are still considered.
    if (IsReady(*ThingsToLoad[index])) Launch(*ThingsToLoad[index]);
  }
}

bool DependencyManager::IsReady(const ILoadable& thing) const {
  // Only reported successes count, so a dependency that is still running or has failed keeps the
  // step waiting.
  const auto done = [this](const std::string& id) { return WithId(ThingsDoneLoading, id) != nullptr; };
  return !thing.IsLoading && std::ranges::all_of(thing.Dependencies, done);
}

void DependencyManager::Launch(ILoadable& thing) {
  LogHelper::LogSdk(engine::Format("{0} Started Loading. Current Load time: {1}", thing.Id, LoadTime()));
  // The count, the subscription and the flag come before the start because a step may report from
  // inside `StartLoading`; set up later, its report would find no listener.
  ++_thingsLoading;
  thing.OnFinishedLoading.Add(this, &DependencyManager::SomethingFinished);
  thing.IsLoading = true;
  try {
    thing.StartLoading();
  } catch (...) {
    engine::ReportException(&typeid(thing));
    // Turns an exception into a failure report, so the load halts with an error at once instead of
    // waiting for the stall clock. A step that had already succeeded keeps its result.
    if (!thing.IsLoaded) thing.FinishedLoading(false);
  }
}

void DependencyManager::SomethingFinished(const std::string& id) {
  LogHelper::LogSdk(engine::Format("{0} Finished Loading. Current Load time: {1}", id, LoadTime()));
  const auto thing = WithId(ThingsToLoad, id);
  thing->OnFinishedLoading.Remove(this, &DependencyManager::SomethingFinished);
  if (!thing->IsLoaded) {
    // The failed step stays in `ThingsToLoad`, so the list does not become empty and the scene
    // change is not reached.
    _silentSeconds.reset();
    _halted = true;
    engine::LogError("Loading has stopped: " + id + " failed");
    OnSomethingFailed.Raise(id);
    return;
  }

  _silentSeconds = 0;
  --_thingsLoading;
  // Has to precede the search below, since `IsReady` looks for dependencies in this list.
  ThingsDoneLoading.push_back(thing);
  _percentageLoaded = static_cast<float>(ThingsDoneLoading.size()) / static_cast<float>(_thingsToLoad);
  OnSomethingFinished.Raise(id);
  // Queued before the finish test; otherwise the last listed step would end the load with its
  // triggers still to run.
  QueueTriggers(*thing);
  RemoveFirst(ThingsToLoad, thing);
  SeeIfThingsReadyToLoad();
  CheckIfFinished();
}

void DependencyManager::QueueTriggers(const ILoadable& thing) {
  for (const auto& trigger : thing.Triggers) {
    // Several steps may share a trigger, and this keeps it from being queued or run twice.
    if (Holds(ThingsDoneLoading, trigger) || Holds(ThingsToLoad, trigger)) continue;
    // `IsReady` turns away a step that is marked as loading.
    trigger->IsLoading = false;
    ThingsToLoad.push_back(trigger);
  }
}

void DependencyManager::CheckIfFinished() {
  // Nested reports can each arrive here with an empty list; the flag lets only the first one
  // change the scene.
  if (!ThingsToLoad.empty() || _changingScene) return;
  _silentSeconds.reset();
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->TrackDependencyLoadEvent(LoadTime(), _currentScene);
  _changingScene = true;
  if (!SceneToLoad.empty()) DunmoreSceneManager::LoadScene(SceneToLoad, false);
  OnEverythingLoaded.Raise();
}

void DependencyManager::ReportStall() {
  _silentSeconds.reset();
  // The clock is already stopped, so a deliberate wait is not reported; the next successful step
  // starts it again.
  if (std::ranges::any_of(ThingsToLoad, [](const auto& thing) { return thing->WaitsOnPurpose(); })) return;

  // A running step is named first, since the others may be waiting for it. If none runs, the first
  // queued step is named with its dependencies.
  const auto running = std::ranges::find_if(ThingsToLoad, [](const auto& thing) { return thing->IsLoading; });
  const ILoadable& thing = running != ThingsToLoad.end() ? **running : *ThingsToLoad.at(0);
  const std::string why = thing.IsLoading ? engine::Format("has not reported for {0} seconds", StallSeconds)
                                          : "waits for " + engine::Join(thing.Dependencies, ", ");
  _halted = true;
  engine::LogError("Loading has stalled: " + thing.Id + " " + why);
  OnSomethingStalled.Raise(thing.Id);
}

float DependencyManager::LoadTime() const { return static_cast<float>(engine::Time::Now() - _initialTime); }

}  // namespace moonmill
