#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Reply.h"

namespace engine {

enum class LoadMode { Single, Additive };

// The scenes of content/scenes/ and the objects that are in the world now.
class Scenes {
 public:
  // Loads among the next frame's completions and answers, with whether the scene exists, before its
  // first-frame hooks.
  static Reply<bool> Load(const std::string& name, LoadMode mode = LoadMode::Single);
  static bool Exists(const std::string& name);
  // The last scene loaded in single mode.
  static const std::string& Active();
  static inline Event<std::string> OnLoaded;

  // Makes the object a root that survives scene changes, with its children.
  static void KeepAcrossScenes(SceneObject& object);

  // The parent of all roots. It is not an object of any scene: only walk down from it.
  static SceneObject& Top();
  // The first active object with that name or tag.
  static Ref<SceneObject> Find(std::string_view name);
  static Ref<SceneObject> FindWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindFirst(Include include = Include::ActiveOnly) {
    return Top().GetInChildren<T>(include);
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    return Top().GetAllInChildren<T>(include);
  }
  static int ObjectCount();
};

}  // namespace engine
