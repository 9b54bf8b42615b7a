/*
 * Declares a row that shows a generator's price, rank and production and passes the player's
 * actions on to GeneratorManager. The row must be given its model through
 * PopulateGeneratorGridItem before it shows anything. Subclasses can change purchasing,
 * refreshing, the production text and the button state through the virtual methods, while
 * resolving quantities and prices stays private.
 */
#pragma once

#include "core/format/Formatters.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "factory/generators/GeneratorManager.h"

namespace moonmill {

// A ready-made row for one generator. Every label, bar and button is optional.
class GeneratorGridItem : public engine::Component {
 public:
  // Refreshes the rows of that generator; the empty name, all rows.
  static inline engine::Event<std::string> OnRefreshGeneratorGridItem;
  // Raised with the generator's name at the end of PopulateGeneratorGridItem, once the row has
  // been drawn.
  static inline engine::Event<std::string> OnGridItemPopulated;

  engine::Ref<engine::Label> NameLabel;
  engine::Ref<engine::Label> BuyQuantityLabel;
  engine::Ref<engine::Label> CostAmountLabel;
  engine::Ref<engine::Label> CostKeyLabel;
  engine::Ref<engine::Label> ProductionIntervalLabel;
  engine::Ref<engine::Label> MaxAmountLabel;
  engine::Ref<engine::Image> CostIcon;
  engine::Ref<engine::Button> BuyButton;
  std::string CostFormatterName = DEFAULT_FORMATTER;
  std::string ProductionTimerFormatterName = DEFAULT_FORMATTER;
  engine::Ref<ProgressBar> RankUpProgressBar;
  // Shows the rank as it would stand after the selected purchase; empty while that can't be paid
  // for.
  engine::Ref<ProgressBar> RankUpProjectionProgressBar;
  engine::Ref<ProgressBar> ProductionProgressBar;

  void Fields(engine::Archive& archive) override;

  void PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorModel);
  // Only once populated.
  const std::string& GeneratorName() const { return _generatorModel->Name; }
  // Unlike GeneratorName, works without a model: it logs a warning and returns an empty name.
  std::string GetGeneratorName() const;

  // The form registered as an action in Fields. It drops the result and calls the virtual method,
  // so an override takes effect for button presses too.
  void DoPurchaseGenerator() { PurchaseGenerator(); }
  // Returns whether the manager made the purchase; the quantity is resolved again either way.
  virtual bool PurchaseGenerator();
  virtual void Refresh();

  virtual void GenerateResources() { GeneratorManager::Instance->Generate(GetGeneratorName()); }
  virtual void CollectResources() { GeneratorManager::Instance->Collect(GetGeneratorName()); }
  virtual void AutomateGeneration() { GeneratorManager::Instance->AutomateGeneration(GetGeneratorName()); }
  virtual void AutomateCollection() { GeneratorManager::Instance->AutomateCollection(GetGeneratorName()); }
  virtual void DeautomateGeneration() {
    GeneratorManager::Instance->DeautomateGeneration(GetGeneratorName());
  }
  virtual void DeautomateCollection() {
    GeneratorManager::Instance->DeautomateCollection(GetGeneratorName());
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void UpdateBuyButton();
  virtual std::string FormatGeneratedAmount(double interval, double value) const;
  virtual void UpdateProductionProgressBar();

 private:
  void OnUpdate() override;

  void BalanceChanged(const std::string& resource, double delta);
  void PurchaseQuantityChanged(int setting);
  void UpdatePurchaseQuantity(int amountToPurchase);
  void RefreshGenerationProjection();
  void RefreshBuyButton();
  void ShowPrice(const std::string& quantityText, const ICost& cost);
  bool UnlocksNext() const;

  // Null until populated.
  std::shared_ptr<GeneratorItemModel> _generatorModel;
  // The units that the next purchase buys, and the setting that they come from.
  int _purchaseQuantity = 1;
  // Kept so that the count can be resolved again after a purchase or a balance change.
  int _purchaseQuantitySet = 1;
  // The price of _purchaseQuantity units, so the two have to be updated together.
  std::shared_ptr<ResourceCost> _upgradeCost;
  // May be null, in which case the first unit is offered at the upgrade price.
  std::shared_ptr<ICost> _unlockCost;
};

}  // namespace moonmill
