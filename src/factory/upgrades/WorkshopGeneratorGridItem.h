#pragma once

#include "core/widgets/ProgressBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "factory/generators/GeneratorsModel.h"
#include "factory/idle/ResourceCost.h"

namespace moonmill {

// The upgrade button under a machine on the floor, with its level, its production and the running cycle.
class WorkshopGeneratorGridItem : public engine::Component {
 public:
  engine::Ref<ProgressBar> UpgradeProgressBar;
  // The same, with the next purchase added.
  engine::Ref<ProgressBar> GhostUpgradeProgressBar;
  engine::Ref<engine::Button> PurchaseButton;
  engine::Ref<engine::SceneObject> MaxLevelButton;
  engine::Ref<engine::Label> PurchaseLabel;
  // Optional: how many units a purchase buys, while the switch buys up to the next rank.
  engine::Ref<engine::Label> PurchaseAmountLabel;
  engine::Ref<engine::SceneObject> GeneratorUpgradeArrow;
  engine::Ref<engine::Image> GenerationFillMask;
  engine::Ref<engine::Image> GenerationFill;
  engine::Ref<engine::Label> GenerationLabel;
  engine::Ref<engine::Label> LevelLabel;
  // The gauge while a rare Pockle's skill runs.
  engine::Sprite FillEpicSkill;
  engine::Ref<engine::Label> FloorNumber;

  void Fields(engine::Archive& archive) override;

  // The row stays hidden until a unit is owned.
  void Initialize(const std::string& generatorName, bool isLeft,
                  engine::Ref<engine::SceneObject> transformToFollow);
  void PurchaseGenerator();
  int GetAmountToPurchase() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { UpdateSlider(); }

  void SetUpUI(bool isLeft);
  void Refresh();
  void RefreshLockStatus();
  void RefreshOffer();
  void RefreshGeneratorButton(int units);
  void RefreshGeneratorLabel();
  void RefreshUpgradeProgressBar(int units);
  const std::string& PriceText(const ResourceCost* cost);
  void CheckMaxLevel();
  void UpdateSlider();

  void GeneratorFirstPurchaseBehaviour(const std::string& generator);
  void PurchasedGeneratorBehaviour(const std::string& generatorName, int amount,
                                   const std::shared_ptr<ICost>& cost);
  void SkillApplied(const std::string& generatorName);
  void SkillRemoved(const std::string& generatorName);

  std::string _generatorName;
  // Null until initialised.
  std::shared_ptr<GeneratorItemModel> _generatorItemModel;
  engine::Sprite _originalFillSprite;
  // The price last shown, and its text: every change of the balance asks for the price again, and it
  // seldom differs.
  std::string _pricedResource;
  double _pricedAmount = 0;
  std::string _priceText;
};

}  // namespace moonmill
