#pragma once

#include "data/costs/CurrencyCost.h"
#include "engine/Kernel.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "workers/PocklesModel.h"

namespace moonmill {

class TutorialHightlightItemGenerator;

// The Pockle in the dialog that offers a level for a video. A level from here crosses a rank without cards.
class PockleGridItem : public engine::Component {
 public:
  engine::Ref<engine::Animator> PockleGridItemAnimator;
  std::vector<engine::Ref<TutorialHightlightItemGenerator>> Tutorials;
  engine::Ref<engine::Label> PockleLevel;
  engine::Ref<engine::Image> RarityBackground;
  engine::Ref<engine::Image> PockleIcon;
  engine::Ref<engine::SceneObject> LockedContent;
  engine::Ref<engine::SceneObject> UnlockedContent;
  engine::Ref<engine::Label> CurrentBonus;
  engine::Ref<engine::Label> NextBonus;
  engine::Ref<engine::Label> NameLabel;
  // Optional: pays for the level in coins.
  engine::Ref<engine::Button> UpgradePockleButton;
  engine::Ref<engine::Label> UpgradeCost;

  void Fields(engine::Archive& archive) override;

  void InitializePockleGridItem(const PocklePtr& pockle);
  // These three do nothing at the highest level.
  void LevelUpWithAd();
  void OnLevelUp();
  void DoUpgradePockle();
  // The upgrade clip calls these to bring the two bonuses up to date.
  void ChangeFirstValue() { ShowBonus(CurrentBonus, 0); }
  void ChangeSecondValue() { ShowBonus(NextBonus, 1); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool CanGrow() const;
  // False at the highest level.
  bool GrowPockle();
  void ShowUpgrade();
  void RewardedVideoClosed(bool rewarded);
  void CurrencyChanged(const std::string& key, int32_t delta);
  void ResetAnimations();
  void SetLevel();
  void SetUpgradeButton();
  void ShowBonus(engine::Ref<engine::Label> label, int32_t levelsAhead);

  PocklePtr _pockle;
  std::shared_ptr<CurrencyCost> _cost;
  int32_t _potionsToSpend = 0;
};

}  // namespace moonmill
