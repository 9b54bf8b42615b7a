#pragma once

#include "ads/bonuses/PointsFlatBonus.h"

namespace moonmill {

// Pays "Amount" seconds of the automated machines' production. It reports the estimate made when it was
// initialised, and credits what the factory makes when it is applied.
class PointsBonus : public PointsFlatBonus {
 public:
  static constexpr double MinimumPoints = 2000;

  void InitializeBonus(const AdConfiguration& adConfiguration) override;

 private:
  void Credit() override;
  double Produce(bool fillBottle) const;

  int32_t _timewarpDuration = 0;
};

}  // namespace moonmill
