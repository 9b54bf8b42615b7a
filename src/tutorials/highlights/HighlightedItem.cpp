/*
 * Records an object's parent, order and transform, and later puts it back there.
 */
#include "tutorials/highlights/HighlightedItem.h"

namespace moonmill {

HighlightedItem HighlightedItem::Of(engine::SceneObject& item, bool translatePosition) {
  return {item,
          item.Parent(),
          item.SiblingIndex(),
          translatePosition,
          item.LocalPosition(),
          item.Scale(),
          item.Parent() ? item.Parent()->WorldPosition() : engine::Vec3()};
}

void HighlightedItem::PutBack(bool moveBack) const {
  if (!Item || !Parent) return;
  Item->SetParent(Parent);
  Item->SetScale(Scale);
  // The index counts among the old parent's children, so the object has to be back under it first.
  Item->SetSiblingIndex(SiblingIndex);
  // A moved parent makes the kept world position stale.
  if (moveBack || Parent->WorldPosition() != ParentPlace) Item->SetLocalPosition(LocalPosition);
}

}  // namespace moonmill
