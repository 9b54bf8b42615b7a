#include "engine/skeleton/SkeletonSystem.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {

void SkeletonSystem::Run(Phase phase) {
  if (phase != Phase::Skeletons) return;
  std::erase_if(_skeletons, [](const Ref<Skeleton>& skeleton) { return !skeleton; });
  // Handlers may add more, which begin in the next frame.
  const size_t count = _skeletons.size();
  for (size_t index = 0; index < count; ++index) {
    if (Skeleton* skeleton = _skeletons[index]) skeleton->Advance();
  }
}

}  // namespace engine
