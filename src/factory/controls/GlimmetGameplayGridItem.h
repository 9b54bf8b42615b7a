/*
 * Declares the panel's wiring and its small state. The references are filled from the archive,
 * while the generator's name, its bottle's id and the owned amount are set by
 * `InitializeGameplayGridItem`, on which the event handlers and both buttons depend.
 */
#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Declarations are enough here, since the header only holds references to these classes; the
// source file includes their definitions.
class CollectManualGlimmetButton;
class FollowGameplayCamera;
class PockleSkillGameplay;
class TutorialHightlightItemGenerator;
class TutorialHightlightManualButton;
class UpgradePockleAdGameplay;
class WorkshopGeneratorGridItem;
class WorkshopPockleNotificationHandler;

// The panel that follows a machine: its unlock button until it is owned, and then its controls.
class GlimmetGameplayGridItem : public engine::Component {
 public:
  engine::Ref<UpgradePockleAdGameplay> PockleAdGameplay;
  engine::Ref<engine::Image> CurrentGlimmetImage;
  // The gauge: full from the first piece on, and coloured by whether the bottle has room.
  engine::Ref<engine::Image> ManualButtonSlider;
  // Tints the gauge while the bottle has room; `DisableColor` does so while it has none.
  engine::Color EnableColor;
  engine::Color DisableColor;
  engine::Ref<FollowGameplayCamera> GridItemFollow;
  std::vector<engine::Ref<TutorialHightlightItemGenerator>> GeneratorTutorials;
  std::vector<engine::Ref<TutorialHightlightManualButton>> ManualTutorials;
  // Mirrored along X when the panel is not a left one.
  engine::Ref<engine::Image> PockleTeaser;
  engine::Ref<engine::SceneObject> UnlockGroup;
  engine::Ref<engine::SceneObject> ControlsGroup;
  engine::Ref<engine::Button> UnlockButton;
  engine::Ref<engine::Label> UnlockCostLabel;
  engine::Ref<CollectManualGlimmetButton> CollectManualButton;
  // The part that pops in and shrinks. Its active flag tells the gauge routine whether the button
  // is already out.
  engine::Ref<engine::SceneObject> CollectButtonContent;
  // This and the three references below may be unset; each is checked before use.
  engine::Ref<WorkshopPockleNotificationHandler> NotificationHandler;
  engine::Ref<PockleSkillGameplay> PockleSkill;
  engine::Ref<HorizontalLayoutGroup> FloatingButtonsHL;
  // The type is qualified because the member has its class's name and hides it in this scope.
  engine::Ref<moonmill::WorkshopGeneratorGridItem> WorkshopGeneratorGridItem;

  void Fields(engine::Archive& archive) override;

  void InitializeGameplayGridItem(const std::string& generatorName,
                                  engine::Ref<engine::SceneObject> uITransform,
                                  engine::Ref<engine::SceneObject> uIProgressionTransform, bool isLeft);
  const std::string& GeneratorName() const { return _generatorName; }
  // The amount as of the last `RefreshButtons`, not a live count.
  int GetAmountOwned() const { return _amountOwned; }

  // For the two buttons.
  void UnlockGenerator();
  // Does nothing while the machine is automated or not owned, before the gauge has filled, or
  // during a shrink.
  void PushDropIntoBottle();

  void RefreshButtons();
  void RefreshUnlockButton();
  void SetProgressionBarColor();
  void SetNextGlimmetIcon();
  void InitializeUpgradePockleWithAd();
  void RefreshButtonsHorizontalLayoutAndRotate();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void LoadTeaser();
  bool IsAutomated() const;
  engine::Routine ManualSliderUpdate();

  void ResourceBalanceChanged();
  void FirstPurchaseDone(const std::string& generatorName);
  void AutomatedGenerator(const std::string& generatorName);
  void GeneratorRankedUp(const std::string& generatorName);
  void OnBottleStateChange(const std::string& bottleId);
  void OnPockleChangedBehaviour(const std::string& generator, const std::string& pockle);

  std::string _generatorName;
  // Looked up once, at initialization; events of bottles with another id are ignored.
  std::string _bottleManagerId;
  int _amountOwned = 0;
  bool _isLeft = true;
  // Tests true while the button shrinks, which holds off a second push.
  engine::Tween _shrinking;
};

}  // namespace moonmill
