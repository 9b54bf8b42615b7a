#pragma once

#include "engine/render/DrawQueue.h"

namespace engine {

// Sorts the drawables of its tree among themselves, and the whole as one among the rest of the world.
class SortingGroup : public Drawable {
 public:
  void Fields(Archive& archive) override;
  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return true; }

 private:
  DrawQueue _queue;
};

}  // namespace engine
