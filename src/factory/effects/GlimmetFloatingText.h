#pragma once

#include "core/pools/ObjectPool.h"
#include "engine/Kernel.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"

namespace moonmill {

// A text that drifts away from its parent, fades, and goes back to its pool.
class GlimmetFloatingText : public engine::Component {
 public:
  engine::Ref<engine::Label> Text;
  float StartingSize = 1, EndSize = 1;
  float MinYStartingPosition = 0, MaxYStartingPosition = 0;
  // The range of the drift.
  engine::Vec2 MinValue, MaxValue;
  float MinTimeToMove = 1, MaxTimeToMove = 1;
  float MinRotation = 0, MaxRotation = 0;
  engine::Ease EaseY = engine::Ease::Linear;
  engine::Ease EaseX = engine::Ease::Linear;
  engine::Color StartingColor;
  engine::Color EndColor;

  void Fields(engine::Archive& archive) override;

  void InitializeFloatingText(const std::string& text, engine::Ref<ObjectPool> pool, float z = 0);

 private:
  void Pool();

  engine::Ref<ObjectPool> _pool;
};

}  // namespace moonmill
