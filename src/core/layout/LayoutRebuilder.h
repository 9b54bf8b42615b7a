#pragma once

#include "engine/ui/Layout.h"

namespace moonmill {

class LayoutRebuilder {
 public:
  // Lays out the subtree within the call. The walk keeps no lists, so it allocates nothing.
  static void ForceRebuildLayoutImmediate(engine::SceneObject& layoutRoot) {
    engine::RebuildLayout(layoutRoot);
  }
};

}  // namespace moonmill
