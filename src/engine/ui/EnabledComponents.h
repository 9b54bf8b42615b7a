#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Visits those of the object's enabled components that are a `T`, without allocating.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit&& visit) {
  for (int index = 0; index < object.ComponentCount(); ++index) {
    Component& component = object.ComponentAt(index);
    if (!component.Enabled()) continue;
    if (T* wanted = Cast<T>(component)) visit(*wanted);
  }
}

// Null when there is none.
template <class T>
T* FirstEnabled(const SceneObject& object) {
  T* first = nullptr;
  ForEachEnabled<T>(object, [&](T& found) { first = first ? first : &found; });
  return first;
}

// The object itself or its nearest ancestor with an enabled `T`.
template <class T>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && !FirstEnabled<T>(*object)) object = object->Parent();
  return object;
}

}  // namespace engine
