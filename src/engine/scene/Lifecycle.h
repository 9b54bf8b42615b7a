#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {

// Owns the scene's objects and calls their hooks.
class Lifecycle {
 public:
  Lifecycle();

  SceneObject& Top() { return *_top; }
  static int ObjectCount();

  // Puts a tree that is in no scene yet under a parent, or at the top, and wakes it.
  SceneObject& Insert(std::unique_ptr<SceneObject> tree, SceneObject* parent);
  // Makes the children of `scene` roots, and wakes them together.
  void InsertRoots(SceneObject& scene);
  // Runs the hooks that a change of the object's own switch or of its parent calls for.
  void Refresh(SceneObject& object);
  void Refresh(Component& component);
  // Follows a change of whether the component wants the tick.
  void Retick(Component& component, Component::Tick tick);

  void RunFirstFrameHooks();
  void RunFixedUpdate() { RunTick(Component::FixedTick, &Component::OnFixedUpdate); }
  void RunUpdate() { RunTick(Component::UpdateTick, &Component::OnUpdate); }
  void RunLateUpdate() { RunTick(Component::LateTick, &Component::OnLateUpdate); }
  void TellPause(bool paused);
  void TellFocus(bool focused);
  void TellQuit();

  void Doom(Ref<SceneObject> object, double afterSeconds);
  void Doom(Ref<Component> component) { _doomedComponents.push_back(component); }
  void DestroyDoomed();
  static void MarkToSurvive(SceneObject& root) { root._survives = true; }
  void DestroyScene() { DestroyRoots(false); }
  void DestroyEverything() { DestroyRoots(true); }
  void FreeWithoutHooks();

 private:
  using Components = std::vector<Ref<Component>>;
  struct Doomed {
    Ref<SceneObject> Object;
    double Due = 0;
  };

  static void Switch(SceneObject& object, bool active, Components& switched);
  void Wake(const Components& components);
  void Create(Component& component);
  void RunTick(Component::Tick tick, void (Component::*hook)());
  void List(Component& component);
  void Tell(const std::function<void(Component&)>& hook);
  void End(const Components& components);
  void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
  void DestroyRoots(bool survivorsToo);

  std::unique_ptr<SceneObject> _top;
  Components _unstarted;
  Components _ticking[Component::TickCount];
  // Whether a list may hold a component that is dead, disabled or no longer wants the tick. Until then a
  // tick need not sift its list, so the lists keep their order as if it did so every time.
  bool _stale[Component::TickCount] = {};
  std::vector<Doomed> _doomedObjects;
  Components _doomedComponents;
};

}  // namespace engine
