/*
 * Declares the card's linked widgets, its animation settings and the state that its methods share.
 * SelectManager comes first, as it fills the Pockle, generator, cost and skill that the rest read.
 * After that the card keeps itself current through the events it listens to while enabled.
 */
#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "core/widgets/ProgressBar.h"
#include "core/widgets/TimerLabel.h"
#include "data/costs/CurrencyCost.h"
#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "workers/skills/ISkill.h"

namespace moonmill {

// The card of the Pockle that works a generator: the one place where levels are bought and promotions made.
class ManagerGridItem : public engine::Component {
 public:
  engine::Ref<engine::Label> ManagerName;
  engine::Ref<engine::Label> LevelLabel;
  engine::Ref<engine::Label> BonusLabel;
  engine::Ref<engine::Image> BonusIcon;
  engine::Ref<engine::Image> BonusFXWhiteMask;
  float BonusIconRotationDuration = 0.35f;
  float BonusSequenceDelay = 1;

  // The bar is optional. It flashes and rocks by `RotPunch` degrees at a level-up.
  engine::Ref<ProgressBar> LevelProgressBar;
  engine::Ref<engine::Image> ProgressionBarFill;
  engine::Color OriginalColor;
  engine::Color TargetColor;
  // With the default of 0 the bar doesn't rock, and the default ColorTweenDuration of 0 leaves the
  // flash no time, so both need values for the effect to be seen.
  float RotPunch = 0;
  int RotVibrato = 10;
  float RotElasticity = 1;
  float ColorTweenDuration = 0;

  engine::Ref<engine::Image> ManagerSkillIcon;
  engine::Ref<engine::Button> ManagerButton;
  // The timer takes the place of the text during a cooldown.
  engine::Ref<engine::Label> ManagerSkillText;
  engine::Ref<TimerLabel> ManagerSkillTimer;
  engine::Ref<engine::SceneObject> SkillContent;
  engine::Ref<HorizontalLayoutGroup> Layout;

  engine::Ref<engine::Label> UpgradeCost;
  engine::Ref<engine::Label> UpgradeCostTitle;
  std::vector<engine::Ref<engine::ParticleSystem>> LevelUpParticles;
  // This list and LockedContent are shown in turn, never together. MaxedContent is switched
  // separately, by level alone.
  std::vector<engine::Ref<engine::SceneObject>> UnlockedContent;
  std::vector<engine::Ref<engine::SceneObject>> LockedContent;
  std::vector<engine::Ref<engine::SceneObject>> MaxedContent;
  engine::Ref<engine::Label> LockedLabel;
  engine::Ref<engine::SceneObject> ButtonNotificationIconsContainer;
  engine::Ref<engine::SceneObject> ButtonPromoteIcon;
  engine::Ref<engine::SceneObject> ButtonLevelIcon;

  void Fields(engine::Archive& archive) override;

  // Can be called again at any time to turn the card to another Pockle or generator.
  void SelectManager(const PocklePtr& pockle, const std::string& generatorName);
  void UpgradeManager();
  void ShowSkillInfo();
  void SetManagerSkillStatus();

 private:
  void OnEnable() override;
  void OnDisable() override;

  static bool IsTrainingOpen();
  void PockleChanged(const std::string& generatorName, const std::string& pockleId);
  void PockleEarned(const std::string& pockleId);
  void CurrencyChanged(const std::string& key, int32_t delta);
  void ConsumePromotionCards();

  void SetLockedState();
  void SetBonus();
  void SetUpgradeButton();
  void SetSkillIcon();
  void SetLevel(bool animate);
  void AnimateBonus();
  void AnimateLevelBar();
  void ShowSkillStatus();
  void ShowSkillText(const std::string& key);

  PocklePtr _pockle;
  std::string _generatorName;
  // The price now on the button. It is replaced whenever the upgrade currency changes, so copy it
  // before deducting.
  std::shared_ptr<CurrencyCost> _cost;
  // Null when the Pockle has no skill, in which case the skill content stays hidden.
  std::shared_ptr<ISkill> _skill;
  // Kept so that a second upgrade can finish the running animation before starting its own.
  engine::Tween _bonusSequence;
};

}  // namespace moonmill
