#pragma once

#include "engine/scene/System.h"
#include "engine/tween/Timeline.h"

namespace engine {

// Owns the running tweens and moves them, in the order in which they were made.
class TweenRunner : public System {
 public:
  std::shared_ptr<Timeline> Start(Ref<Owner> target, float seconds);
  std::vector<std::shared_ptr<Timeline>> RunningOn(const Owner* target) const;

  void Run(Phase phase) override;

 private:
  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace engine
