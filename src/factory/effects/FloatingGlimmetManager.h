#pragma once

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"
#include "engine/Kernel.h"

namespace moonmill {

// Floats the value of each piece that is eaten.
class FloatingGlimmetManager : public Singleton<FloatingGlimmetManager> {
 public:
  engine::Ref<ObjectPool> FloatingPool;
  // At most `MaxAmount` texts start in any `Per` seconds; -1 is no limit.
  float Per = 0;
  int MaxAmount = -1;

  void Fields(engine::Archive& archive) override {
    archive("FloatingPool", FloatingPool);
    archive("Per", Per);
    archive("MaxAmount", MaxAmount);
  }

  void GlimmetEaten(const std::string& bottleId, double price, bool hasMultiplier);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SubstractCurrent() { --_currentAmount; }

  int _currentAmount = 0;
};

}  // namespace moonmill
