#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Where an object was before it was lifted above an overlay.
struct HighlightedItem {
  engine::Ref<engine::SceneObject> Item;
  engine::Ref<engine::SceneObject> Parent;
  int SiblingIndex = 0;
  bool TranslatePosition = false;
  engine::Vec3 LocalPosition;
  engine::Vec3 Scale;
  engine::Vec3 ParentPlace;

  static HighlightedItem Of(engine::SceneObject& item, bool translatePosition);
  // Without `moveBack` it keeps its place in the world, unless a layout has moved its parent meanwhile. Does
  // nothing once the object or its parent is gone.
  void PutBack(bool moveBack) const;
};

}  // namespace moonmill
