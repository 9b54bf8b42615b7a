#pragma once

#include "core/startup/Singleton.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

// Gobbert, standing at the current level's building.
class GobbertMap : public Singleton<GobbertMap> {
 public:
  void SetGobbertPosition(engine::Vec3 position) { Object().SetWorldPosition(position); }
  engine::Tween ScaleTo(float scale, float seconds) {
    return engine::ScaleTo(Object(), {scale, scale, 1}, seconds);
  }
};

}  // namespace moonmill
