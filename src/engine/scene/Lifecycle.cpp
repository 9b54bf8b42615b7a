/*
 * Owns the tree of objects below a hidden top, and moves each component from the state it has
 * reached to the one wanted, calling hooks on the way. A change of activity first marks the whole
 * subtree in `Switch` and then runs hooks, so they see the subtree in its new state. A component
 * that is enabled for the first time waits in `_unstarted` for its `OnStart`, and joins the tick
 * lists just before that hook. Destruction passes through `End`, whose `_destroyed` flag keeps a
 * component from ever running again.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

void RunHook(Component& component, void (Component::*hook)()) {
  Guard([&] { (component.*hook)(); }, &typeid(component));
}

}  // namespace

// The top has no parent, so `Refresh` would find it inactive, and everything below it too. Its
// flag is therefore set by hand.
Lifecycle::Lifecycle() : _top(new SceneObject("")) { _top->_active = true; }

SceneObject& Lifecycle::Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : *_top).Adopt(std::move(tree));
  Refresh(object);
  return object;
}

void Lifecycle::InsertRoots(SceneObject& scene) {
  Components woken;
  scene._below = {};
  for (auto& child : std::exchange(scene._children, {})) {
    SceneObject& root = _top->Adopt(std::move(child));
    if (root._activeSelf) Switch(root, true, woken);
  }
  // No hook has run so far. With roots A and B, the `OnCreate` of A already finds B in place, and
  // both are created before either is enabled.
  Wake(woken);
}

void Lifecycle::Refresh(SceneObject& object) {
  const bool active = object._activeSelf && object._parent && object._parent->_active;
  if (active == object._active) return;
  Components switched;
  Switch(object, active, switched);
  if (active) return Wake(switched);
  // Routines stop throughout the subtree before the first `OnDisable`. Disabling a single
  // component does not pass here, so its routines go on.
  for (const Ref<Component>& component : switched) component->StopAllRoutines();
  for (const Ref<Component>& component : switched) Refresh(*component);
}

void Lifecycle::Switch(SceneObject& object, bool active, Components& switched) {
  object._active = active;
  for (const auto& component : object._components) switched.emplace_back(*component);
  for (const auto& child : object._children) {
    // A child that is switched off itself stays inactive whatever its parent does, so its branch
    // is skipped.
    if (child->_activeSelf) Switch(*child, active, switched);
  }
}

void Lifecycle::Wake(const Components& components) {
  for (const Ref<Component>& component : components) Create(*component);
  for (const Ref<Component>& component : components) Refresh(*component);
}

void Lifecycle::Create(Component& component) {
  if (component._created || component._destroyed || !component._object->_active) return;
  // Set before the hook, so that a hook that switches its own object off and on does not run a
  // second time.
  component._created = true;
  RunHook(component, &Component::OnCreate);
}

// Any hook may switch anything, so this compares the wanted state with the reached one afresh.
void Lifecycle::Refresh(Component& component) {
  Create(component);
  const bool running = component.ActiveAndEnabled();
  // The new state is stored before its hook runs. If `OnEnable` calls `SetEnabled(false)`, the
  // nested call sees a running component that should not run, and calls `OnDisable` at once.
  if (std::exchange(component._running, running) == running) return;
  if (!running) {
    // The entries stay in the lists for now, since a tick may be walking one; `RunTick` skips them
    // until it sifts.
    for (bool& stale : _stale) stale = true;
    return RunHook(component, &Component::OnDisable);
  }
  if (component._started) {
    List(component);
  } else {
    _unstarted.emplace_back(component);
  }
  RunHook(component, &Component::OnEnable);
}

void Lifecycle::List(Component& component) {
  for (int tick = 0; tick < Component::TickCount; ++tick) {
    // One that is disabled and enabled again before the next sift still has `_listed` set, so it
    // keeps its place and is not entered twice.
    if (component._wants[tick] && !std::exchange(component._listed[tick], true))
      _ticking[tick].emplace_back(component);
  }
}

void Lifecycle::Retick(Component& component, Component::Tick tick) {
  if (!component._wants[tick]) {
    _stale[tick] = _stale[tick] || component._listed[tick];
  } else if (component._running && component._started && !std::exchange(component._listed[tick], true)) {
    _ticking[tick].emplace_back(component);
  }
}

void Lifecycle::RunFirstFrameHooks() {
  // An `OnStart` may enable further components, so this repeats until none is left and they start
  // in the same frame.
  while (!_unstarted.empty()) {
    for (Component* component : std::exchange(_unstarted, {})) {
      // Enabled, disabled and enabled again before its first frame, a component is listed twice;
      // the second entry finds `_started` set. One that is disabled by now is dropped, and
      // `Refresh` lists it anew when it is enabled.
      if (!component || !component->_running || std::exchange(component->_started, true)) continue;
      List(*component);
      RunHook(*component, &Component::OnStart);
    }
  }
}

void Lifecycle::RunTick(Component::Tick tick, void (Component::*hook)()) {
  Components& listed = _ticking[tick];
  if (std::exchange(_stale[tick], false)) {
    std::erase_if(listed, [tick](Component* component) {
      // The flag is set along with the verdict, so that `_listed` and the list agree after the
      // sift.
      return !component || !(component->_listed[tick] = component->_running && component->_wants[tick]);
    });
  }
  // The count is taken once, so a component that joins during the tick first gets this hook in the
  // next one.
  for (size_t index = 0, count = listed.size(); index < count; ++index) {
    Component* component = listed[index];
    if (!component || !component->_running) continue;
    // The base class's hook just clears `_wants`, without `Retick`, so the wish is looked at again
    // after the call.
    RunHook(*component, hook);
    // A hook may have destroyed it, or grown the list.
    if (const Component* after = listed[index]; after && !after->_wants[tick]) _stale[tick] = true;
  }
}

void Lifecycle::Tell(const std::function<void(Component&)>& hook) {
  for (Component* component : _top->GetAllInChildren<Component>()) {
    // The object must be active at the moment of the call, as an earlier hook may have switched it
    // off. Disabled components are told too.
    if (component->_object->_active) Guard([&] { hook(*component); }, &typeid(*component));
  }
}

void Lifecycle::TellPause(bool paused) {
  Tell([paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::TellFocus(bool focused) {
  Tell([focused](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::TellQuit() {
  Tell([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Doom(Ref<SceneObject> object, double afterSeconds) {
  _doomedObjects.push_back({object, Time::Now() + afterSeconds});
}

void Lifecycle::DestroyDoomed() {
  // The list is taken out first, so a component that a hook dooms meanwhile waits for the next
  // call.
  for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
    if (!component) continue;
    End({component});
    component->_object->Unmark(*component);
    std::erase_if(component->_object->_components,
                  [target = &*component](auto& held) { return held.get() == target; });
  }
  std::vector<Ref<SceneObject>> due;
  // Hooks may doom more objects and so grow this list; the due ones are therefore gathered first
  // and destroyed after the walk.
  std::erase_if(_doomedObjects, [&](const Doomed& doomed) {
    const bool ready = doomed.Object && doomed.Due <= Time::Now();
    if (ready) due.push_back(doomed.Object);
    return ready || !doomed.Object;
  });
  if (!due.empty()) DestroyNow(due);
}

// Everything is disabled before anything hears of its destruction, and all of it is still there meanwhile.
void Lifecycle::End(const Components& components) {
  Components ending;
  for (const Ref<Component>& component : components) {
    // The flag makes `ActiveAndEnabled` false, so the `Refresh` below disables whatever was
    // running. It also keeps `Create` from waking a component that was never active, which then
    // gets no `OnDestroy` either.
    if (!std::exchange(component->_destroyed, true)) ending.push_back(component);
  }
  for (const Ref<Component>& component : ending) Refresh(*component);
  for (const Ref<Component>& component : ending) {
    if (component->_created) RunHook(*component, &Component::OnDestroy);
  }
}

// The hooks may move objects about. One that they bring into a dying tree gets its hooks too, and one that
// they take out dies all the same, since its components have ended.
void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Ref<SceneObject>> dead = objects;
  for (;;) {
    Components living;
    // Collects afresh from the given objects in each round, until the hooks have brought in
    // nothing that still lives.
    for (const Ref<SceneObject>& object : objects) object->CollectBelow(living, Include::Inactive);
    std::erase_if(living, [](Component* component) { return component->_destroyed; });
    if (living.empty()) break;
    for (const Ref<Component>& component : living) dead.emplace_back(component->Object());
    End(living);
  }
  for (const Ref<SceneObject>& object : dead) {
    // An object may be listed once for each of its components, or have gone with its parent, so
    // its reference can be empty by now.
    if (object) object->Detach();
  }
}

void Lifecycle::FreeWithoutHooks() {
  while (_top->ChildCount() > 0) _top->_children.back()->Detach();
}

void Lifecycle::DestroyRoots(bool survivorsToo) {
  std::vector<Ref<SceneObject>> roots = _top->Children();
  if (!survivorsToo) std::erase_if(roots, [](SceneObject* root) { return root->_survives; });
  DestroyNow(roots);
}

}  // namespace engine
