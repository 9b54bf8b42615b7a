#pragma once

#include "core/startup/Singleton.h"
#include "shell/hud/GlimmetCurrencyLabel.h"
#include "shell/hud/GlimmetResourceLabel.h"

namespace moonmill {

// The three balances. Freeze them before a grant that flies in, so that they count up as it arrives.
class TopHud : public Singleton<TopHud> {
 public:
  engine::Ref<GlimmetCurrencyLabel> HardLabel;
  engine::Ref<GlimmetCurrencyLabel> UpgradeLabel;
  engine::Ref<GlimmetResourceLabel> PointsLabel;

  void Fields(engine::Archive& archive) override;

  void DisableAllAutoUpdate();
  void EnableAllAutoUpdate();

  void AnimatePoints() { PointsLabel->UpdateLabelAnimated(CountUpSeconds, 0); }
  void AnimateHard() { HardLabel->UpdateLabelAnimated(CountUpSeconds, 0); }
  void AnimateUpgrade() { UpgradeLabel->UpdateLabelAnimated(CountUpSeconds, 0); }

 private:
  static constexpr float CountUpSeconds = 0.3f;
};

}  // namespace moonmill
