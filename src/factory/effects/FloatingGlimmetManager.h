#pragma once

#include <optional>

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
  const std::string& PriceText(double price);

  int _currentAmount = 0;
  // Most pieces are worth what the last one was, so its text is kept.
  std::optional<double> _pricedAt;
  std::string _priceText;
};

}  // namespace moonmill
