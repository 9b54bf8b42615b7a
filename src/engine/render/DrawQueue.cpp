/*
 * Walks a scene tree into a flat list of entries, sorts it when first needed and draws or lists
 * the half asked for. AddTree and AddContents call each other down the tree, and both put
 * drawables in through Add, which marks the order as stale. The entries hold plain pointers, so
 * the drawables must outlive their use here.
 */
#include "engine/render/DrawQueue.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/render/DrawList.h"

namespace engine {

// The marks let the walk read the components only of objects that hold a drawable, and go down only into
// the subtrees that hold one.
void DrawQueue::AddTree(const SceneObject& object, std::span<const SceneObject* const> skipped) {
  // An inactive or skipped object takes its whole subtree with it.
  if (!object.ActiveSelf() || std::ranges::find(skipped, &object) != skipped.end()) return;
  if ((object.Marks() & mark::DrawsChildren) != 0) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      Drawable* drawable = object.ComponentAt(i).AsDrawable();
      if (!drawable || !drawable->DrawsChildren()) continue;
      Add(*drawable);
      for (Drawable* apart : drawable->SortedApart()) Add(*apart);
      // The walk stops here even if Add turned the drawable down for being disabled, so the
      // ordinary contents below stay hidden.
      return;
    }
  }
  AddContents(object, skipped);
}

void DrawQueue::AddContents(const SceneObject& object, std::span<const SceneObject* const> skipped) {
  if ((object.Marks() & mark::Drawable) != 0) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      Drawable* drawable = object.ComponentAt(i).AsDrawable();
      if (drawable && !drawable->DrawsChildren()) Add(*drawable);
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = object.Child(i);
    if (child.HoldsBelow(mark::Drawable)) AddTree(child, skipped);
  }
}

void DrawQueue::Add(Drawable& drawable) {
  if (!drawable.Enabled()) return;
  const bool overlay = drawable.IsOverlay();
  const float depth = overlay ? 0 : drawable.Object().WorldPosition().Z;
  // NaN compares with nothing, which would break the strict ordering that std::sort relies on.
  if (std::isnan(depth)) return;
  // Depth is negated to put far things first: depth 10 becomes -10 and sorts before -2. The
  // arrival number differs for each entry, so ties keep tree order though std::sort is not stable,
  // and the pointers are never what decides.
  _entries.push_back(
      {drawable.SortingLayer, drawable.SortingOrder, -depth, _entries.size(), &drawable, overlay});
  _sorted = false;
}

void DrawQueue::Sort() {
  if (!_sorted) std::sort(_entries.begin(), _entries.end());
  _sorted = true;
}

void DrawQueue::Draw(DrawList& list, bool overlays) {
  Sort();
  for (const Entry& entry : _entries) {
    if (entry.Overlay != overlays) continue;
    Drawable& drawable = *entry.Source;
    // State that one drawable leaves in the list must not reach the next.
    list.ResetState();
    Guard([&] { list.Draw(drawable); }, &typeid(drawable));
  }
}

std::vector<Drawable*> DrawQueue::InOrder(bool overlays) {
  Sort();
  std::vector<Drawable*> drawables;
  for (const Entry& entry : _entries) {
    if (entry.Overlay == overlays) drawables.push_back(entry.Source);
  }
  return drawables;
}

}  // namespace engine
