#pragma once

#include <vector>

#include "engine/scene/System.h"

namespace engine {

class Skeleton;

// Moves on the time of every skeleton that has played anything, active or not.
class SkeletonSystem : public System {
 public:
  void Add(Ref<Skeleton> skeleton) { _skeletons.push_back(skeleton); }
  void Run(Phase phase) override;

 private:
  std::vector<Ref<Skeleton>> _skeletons;
};

}  // namespace engine
