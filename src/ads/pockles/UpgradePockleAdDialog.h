#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "workers/cards/PockleGridItem.h"

namespace moonmill {

// Offers a Pockle level for a video. Its button also runs `LevelUpWithAd` of the card, which plays and pays.
class UpgradePockleAdDialog : public engine::Component {
 public:
  engine::Ref<engine::Button> UpgradeButton;
  engine::Ref<engine::Label> AdButtonLabel;
  engine::Ref<engine::Button> AdsFreeButton;
  engine::Ref<moonmill::PockleGridItem> PockleGridItem;
  engine::Ref<HorizontalLayoutGroup> ButtonsHLG;

  void Fields(engine::Archive& archive) override;

  void InitializeUpgradePockleAd(const std::string& pockleId);
  void WatchAd();
  void AdsFreeButtonPressed();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RefreshButtons();
  void VideoClosed(bool rewarded);
  void PockleLevelledUp(const std::string& pockleId);
  void Close();

  static constexpr float ShowLessonSeconds = 1.2f;

  std::string _pockleId;
  // From a press of the button until its video closes unpaid or its level comes.
  bool _watching = false;
};

}  // namespace moonmill
