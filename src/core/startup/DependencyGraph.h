#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// One start-up step in a drawing of the load.
struct DependencyNode {
  std::vector<DependencyNode> Dependencies;
  std::vector<DependencyNode> Triggers;
  int xPos = 0;

  void Fields(engine::Archive& archive) {
    archive("Dependencies", Dependencies);
    archive("Triggers", Triggers);
    archive("xPos", xPos);
  }

  // Links only give an order: nothing flows along them.
  engine::Value GetValue() const { return {}; }
};

// A drawing of a scene's start-up steps, for editing tools. The loader does not read it.
struct DependencyGraph {
  std::vector<DependencyNode> Nodes;

  void Fields(engine::Archive& archive) { archive("Nodes", Nodes); }
};

}  // namespace moonmill
