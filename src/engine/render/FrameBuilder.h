#pragma once

#include "engine/render/DrawQueue.h"

namespace engine {

// Fills a draw list with the running scenes: each camera's view, then the overlays. Needs no GL context.
class FrameBuilder {
 public:
  void Build(DrawList& list);

 private:
  DrawQueue _world;
  DrawQueue _stage;
};

}  // namespace engine
