#pragma once

#include "engine/Kernel.h"

namespace services {

// The screen that takes the place of a video. It takes all input until it is destroyed.
class StandInPlayer : public engine::Owner {
 public:
  static constexpr float Seconds = 3;

  enum class Progress { Playing, Finished, Skipped };

  StandInPlayer();
  ~StandInPlayer() override;

  // A screen that went with its scene counts as skipped.
  Progress Advance(float seconds);

 private:
  void Skip() { _skipped = true; }

  engine::Ref<engine::SceneObject> _screen;
  float _played = 0;
  bool _skipped = false;
};

}  // namespace services
