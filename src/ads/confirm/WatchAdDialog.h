#pragma once

#include "ads/bonuses/IAdBonus.h"
#include "core/layout/HorizontalLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Shows what a video will pay, and plays it on the player's word.
class WatchAdDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> RewardAmountLabel;
  engine::Ref<engine::Image> BannerImage;
  engine::Ref<engine::Button> AdButton;
  engine::Ref<engine::Label> AdButtonLabel;
  engine::Ref<engine::Button> AdsFreeButton;
  engine::Ref<HorizontalLayoutGroup> ButtonsHLG;

  void Fields(engine::Archive& archive) override;

  // For a player with ad removal, closing the dialog is left to the watched callback.
  void InitializeWatchAdDialog(const std::string& banner, const std::string& placement, const IAdBonus& bonus,
                               engine::Callback<> watchedCallback, engine::Callback<> cancelCallback);
  void WatchAdPressed();
  void CancelPressed();
  void AdsFreeButtonPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshButtons();
  void RefreshAdStatus();
  void RewardedVideoClosed(bool result);

  std::string _placement;
  engine::Callback<> _watchedCallback;
  engine::Callback<> _cancelCallback;
};

}  // namespace moonmill
