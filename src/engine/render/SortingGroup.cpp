/*
 * Passes its sorting values to the archive, and refills its own queue at each draw.
 */
#include "engine/render/SortingGroup.h"

namespace engine {

void SortingGroup::Fields(Archive& archive) {
  archive("SortingLayer", SortingLayer);
  archive("SortingOrder", SortingOrder);
}

void SortingGroup::Draw(DrawList& list) {
  _queue.Clear();
  _queue.AddContents(Object());
  _queue.Draw(list, false);
}

}  // namespace engine
