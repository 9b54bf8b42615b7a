#pragma once

#include "core/layout/LayoutGroup.h"
#include "engine/Kernel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Pays what the factory made while the player was away, doubled for a video.
class WelcomeBackDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> GeneratedAmountLabel;
  engine::Ref<engine::Label> AwayTimeLabel;
  // This button and `AdsFreeButton` are shown and hidden through their parents.
  engine::Ref<engine::Button> AdButton;
  engine::Ref<engine::Label> AdButtonLabel;
  engine::Ref<engine::Button> AdsFreeButton;
  engine::Ref<LayoutGroup> ButtonsHLG;
  // Optional; shown while no video is ready.
  engine::Ref<engine::SceneObject> Spinner;

  void Fields(engine::Archive& archive) override;

  // Each call allows one payout, which includes an earlier one not yet collected. The time is in seconds.
  void InitializeWelcomeBack(double amountGenerated, double awayTime, bool isFromPause);

  void WatchAdButtonPressed();
  void CollectButtonPressed();
  void AdsFreeButtonPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PanelShown();
  void RefreshButtons();
  void RefreshAdStatus();
  void VideoClosed(bool rewarded);
  void Pay(bool doubled);
  void RefreshOffers();

  double _amountGenerated = 0;
  double _awayTime = 0;
  bool _isFromPause = false;
  bool _payoutDue = false;
};

}  // namespace moonmill
