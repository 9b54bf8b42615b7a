#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

// Gathers the drawables of a tree, then draws them in sorted order. Use it within one frame's drawing.
class DrawQueue {
 public:
  // Leaves out the trees of `skipped`.
  void AddTree(const SceneObject& object, std::span<const SceneObject* const> skipped = {});
  // The same, past whatever draws the object's children.
  void AddContents(const SceneObject& object, std::span<const SceneObject* const> skipped = {});
  // Draws either the overlays or all the others.
  void Draw(DrawList& list, bool overlays);
  // What `Draw` would draw, in its order.
  std::vector<Drawable*> InOrder(bool overlays);
  void Clear() {
    _entries.clear();
    _sorted = true;
  }

 private:
  struct Entry {
    int Layer;
    int Order;
    float Nearness;
    size_t Arrival;
    Drawable* Source;
    // Asked once, since a canvas finds its answer at its root.
    bool Overlay;

    auto operator<=>(const Entry&) const = default;
  };

  void Add(Drawable& drawable);
  void Sort();

  std::vector<Entry> _entries;
  // Once a frame, though each camera draws from the queue.
  bool _sorted = true;
};

}  // namespace engine
