/*
 * Loads scenes and searches the active objects of the world. Load only posts the work and answers
 * through a Reply; LoadSceneNow later fetches the template, builds the tree, inserts its roots and
 * raises OnLoaded.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/System.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

Static<std::string> activeScene;

bool LoadSceneNow(const std::string& name, LoadMode mode) {
  std::shared_ptr<const Value> scene;
  try {
    // Fetched before anything is destroyed, so a scene that cannot be read leaves the present one
    // standing.
    scene = SystemOf<Templates>().OfScene(name);
  } catch (const ReadError& error) {
    LogError(std::string("Unable to load a scene: ") + error.what());
    return false;
  }
  if (mode == LoadMode::Single) {
    Use<Lifecycle>().DestroyScene();
    *activeScene = name;
  }
  TreeBuilder builder;
  // The root of this tree is only a container: it stays owned here and is destroyed on return,
  // after InsertRoots.
  const std::unique_ptr<SceneObject> tree = builder.Build(*scene);
  for (const std::string& problem : builder.Problems) LogError(problem);
  Use<Lifecycle>().InsertRoots(*tree);
  Scenes::OnLoaded.Raise(name);
  return true;
}

// Goes depth first in sibling order, and an inactive child hides its whole subtree. The member
// pointer lets one walk serve both names and tags.
Ref<SceneObject> FirstActive(SceneObject& parent, std::string SceneObject::* field, std::string_view wanted) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    SceneObject& child = parent.Child(index);
    if (!child.ActiveSelf()) continue;
    if (child.*field == wanted) return child;
    if (const Ref<SceneObject> found = FirstActive(child, field, wanted)) return found;
  }
  return {};
}

}  // namespace

Reply<bool> Scenes::Load(const std::string& name, LoadMode mode) {
  Reply<bool> loaded;
  // Captures by value, because the caller's name may be gone when this runs.
  Post({Forever(), [=] { loaded.Deliver(LoadSceneNow(name, mode)); }});
  return loaded;
}

bool Scenes::Exists(const std::string& name) { return Assets::Exists("scenes/" + name + ".json"); }

const std::string& Scenes::Active() { return *activeScene; }

void Scenes::KeepAcrossScenes(SceneObject& object) {
  // Goes first, since a change of parent clears the survival flag.
  object.SetParent({});
  Lifecycle::MarkToSurvive(object);
}

SceneObject& Scenes::Top() { return Use<Lifecycle>().Top(); }

Ref<SceneObject> Scenes::Find(std::string_view name) { return FirstActive(Top(), &SceneObject::Name, name); }

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
  return FirstActive(Top(), &SceneObject::Tag, tag);
}

int Scenes::ObjectCount() { return Lifecycle::ObjectCount(); }

}  // namespace engine
