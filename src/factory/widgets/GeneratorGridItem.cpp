/*
 * Drives a generator row from a buy setting, a resolved unit count and two costs.
 * PopulateGeneratorGridItem stores the model and then calls PurchaseQuantityChanged, which
 * resolves the count and upgrade cost before Refresh draws them. Later events either redraw the
 * row or, for a balance change, update just the button and the projection. OnUpdate moves the
 * production bar and resolves the settings that depend on the balance again. GeneratorName
 * dereferences the model, so handlers check for a populated row before using it.
 */
#include "factory/widgets/GeneratorGridItem.h"

#include "ads/stack/AdBonusManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/widgets/ShownAmount.h"
#include "data/costs/CurrencyCost.h"
#include "engine/ui/Localization.h"
#include "factory/idle/ResourceManager.h"
#include "factory/widgets/GeneratorDialog.h"
#include "factory/widgets/RankBar.h"

namespace moonmill {

namespace {

// Lets callers set a label that the row may not have, without a check at each call.
void SetOptionalText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowOptionalPart(engine::Component* part, bool show) {
  if (part) part->Object().SetActive(show);
}

}  // namespace

void GeneratorGridItem::Fields(engine::Archive& archive) {
  archive("NameLabel", NameLabel);
  archive("BuyQuantityLabel", BuyQuantityLabel);
  archive("CostAmountLabel", CostAmountLabel);
  archive("CostKeyLabel", CostKeyLabel);
  archive("ProductionIntervalLabel", ProductionIntervalLabel);
  archive("MaxAmountLabel", MaxAmountLabel);
  archive("CostIcon", CostIcon);
  archive("BuyButton", BuyButton);
  archive("CostFormatterName", CostFormatterName);
  archive("ProductionTimerFormatterName", ProductionTimerFormatterName);
  archive("RankUpProgressBar", RankUpProgressBar);
  archive("RankUpProjectionProgressBar", RankUpProjectionProgressBar);
  archive("ProductionProgressBar", ProductionProgressBar);
  archive.Action("DoPurchaseGenerator", &GeneratorGridItem::DoPurchaseGenerator);
  archive.Action("GenerateResources", &GeneratorGridItem::GenerateResources);
  archive.Action("CollectResources", &GeneratorGridItem::CollectResources);
  archive.Action("AutomateGeneration", &GeneratorGridItem::AutomateGeneration);
  archive.Action("AutomateCollection", &GeneratorGridItem::AutomateCollection);
  archive.Action("DeautomateGeneration", &GeneratorGridItem::DeautomateGeneration);
  archive.Action("DeautomateCollection", &GeneratorGridItem::DeautomateCollection);
}

void GeneratorGridItem::OnEnable() {
  ResourceManager::OnResourceBalanceChanged.Add(this, &GeneratorGridItem::BalanceChanged);
  GeneratorDialog::OnPurchaseQuantityChanged.Add(this, &GeneratorGridItem::PurchaseQuantityChanged);
  GameplayModifiersManager::OnGameplayModifiersApplied.Add(this, &GeneratorGridItem::Refresh);
  GameplayModifiersManager::OnGameplayModifiersRemoved.Add(this, &GeneratorGridItem::Refresh);
  AdBonusManager::OnAdStacked.Add(this, &GeneratorGridItem::Refresh);
  AdBonusManager::OnAdUnstacked.Add(this, &GeneratorGridItem::Refresh);
  OnRefreshGeneratorGridItem.Add(this, [this](const std::string& name) {
    // The model is tested first because GeneratorName would dereference null on a row that isn't
    // populated yet.
    if (_generatorModel && (name.empty() || name == GeneratorName())) Refresh();
  });
}

void GeneratorGridItem::OnDisable() {
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
  GeneratorDialog::OnPurchaseQuantityChanged.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersApplied.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersRemoved.RemoveAll(this);
  AdBonusManager::OnAdStacked.RemoveAll(this);
  AdBonusManager::OnAdUnstacked.RemoveAll(this);
  OnRefreshGeneratorGridItem.RemoveAll(this);
}

// The order matters: GeneratorName reads the model stored on the first line, and the unlock cost
// must be known before Refresh chooses which price to show. The populated event comes last, when
// listeners find the row complete.
void GeneratorGridItem::PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorModel) {
  _generatorModel = std::move(generatorModel);
  _unlockCost = GeneratorManager::Instance->GetGeneratorUnlockCost(GeneratorName());
  SetOptionalText(NameLabel, GeneratorName());
  // A generator that waits for collection but not for generation gets its production started here,
  // without a press from the player.
  if (_generatorModel->WaitForCollection && !_generatorModel->WaitForGeneration) {
    GeneratorManager::Instance->Generate(GeneratorName());
  }
  // Besides setting the amount to 1, this creates the _upgradeCost that BalanceChanged and
  // UpdateBuyButton dereference.
  PurchaseQuantityChanged(1);
  OnGridItemPopulated.Raise(GeneratorName());
}

std::string GeneratorGridItem::GetGeneratorName() const {
  if (_generatorModel) return GeneratorName();
  LogHelper::LogWarning("Unable to get generator name. Null generator model instance");
  return {};
}

// Uses GetGeneratorName, so a row without a model logs a warning and passes an empty name instead
// of dereferencing null.
bool GeneratorGridItem::PurchaseGenerator() {
  const bool bought = GeneratorManager::Instance->PurchaseGenerator(GetGeneratorName(), _purchaseQuantity);
  // The owned amount may have changed, so the same setting is resolved again: the units to the
  // next rank, the room left and the price can all differ now.
  PurchaseQuantityChanged(_purchaseQuantitySet);
  return bought;
}

void GeneratorGridItem::OnUpdate() {
  if (!_generatorModel) return;
  UpdateProductionProgressBar();
  // These two settings follow the balance.
  if (_purchaseQuantitySet == PurchaseAmounts::MAX_POSSIBLE ||
      _purchaseQuantitySet == PurchaseAmounts::MAX_RANK) {
    UpdatePurchaseQuantity(_purchaseQuantitySet);
    // Refresh would also redraw the rank bar and the production texts, which don't depend on the
    // quantity.
    RefreshBuyButton();
  }
}

// Changes in a resource other than the one the upgrade is priced in are ignored. The quantity
// stays as it is; only whether it can be paid for is checked again.
void GeneratorGridItem::BalanceChanged(const std::string& resource, double /*delta*/) {
  if (!_generatorModel || resource != _upgradeCost->ResourceKey) return;
  UpdateBuyButton();
  RefreshGenerationProjection();
}

// Takes a plain count or one of the PurchaseAmounts constants. The setting is kept apart from the
// resolved count, so that it can be resolved again later.
void GeneratorGridItem::PurchaseQuantityChanged(int setting) {
  if (!_generatorModel) return;
  _purchaseQuantitySet = setting;
  UpdatePurchaseQuantity(setting);
  Refresh();
}

void GeneratorGridItem::UpdatePurchaseQuantity(int amountToPurchase) {
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const int room = generators.GetMaxAmountOfGenerators() - generators.GetGeneratorAmount(GeneratorName());
  // Never buys past the maximum: with a limit of 100, 95 owned and 10 units resolved, the quantity
  // becomes 5. The cost below must follow, as it is priced for the capped count.
  _purchaseQuantity = std::min(generators.ResolvePurchaseAmount(GeneratorName(), amountToPurchase), room);
  _upgradeCost = generators.GetGeneratorUpgradeCost(GeneratorName(), _purchaseQuantity);
  RefreshGenerationProjection();
}

// Shows how far the selected purchase would take the rank, but only when it can be paid for;
// otherwise 0 of 1 empties the bar.
void GeneratorGridItem::RefreshGenerationProjection() {
  if (!RankUpProjectionProgressBar) return;
  if (_upgradeCost->HasEnough()) {
    ShowRankProgress(*RankUpProjectionProgressBar, GeneratorName(), _purchaseQuantity);
  } else {
    RankUpProjectionProgressBar->UpdateValues(0, 1, false, true);
  }
}

// Redraws the button, the rank bar and the production texts from the manager's current values. It
// reuses the resolved quantity, so a new setting has to go through UpdatePurchaseQuantity first.
void GeneratorGridItem::Refresh() {
  if (!_generatorModel) return;
  RefreshBuyButton();
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const int owned = generators.GetGeneratorAmount(GeneratorName());
  if (RankUpProgressBar) {
    RankUpProgressBar->SetLabelValue(engine::Format("{0:N0}", owned));
    ShowRankProgress(*RankUpProgressBar, GeneratorName());
  }
  const double interval = generators.GetProductionInterval(*_generatorModel);
  SetOptionalText(ProductionIntervalLabel,
                  FormatHelper::Instance->FormatTimer(interval, ProductionTimerFormatterName));
  if (ProductionProgressBar) {
    const double value = generators.GetGeneratorProductionPerInterval(*_generatorModel, owned);
    ProductionProgressBar->SetLabelValue(FormatGeneratedAmount(interval, value));
  }
}

// Gives the yield of one interval and the rate per unit of time: 30 over an interval of 5 shows 30
// and 6.
std::string GeneratorGridItem::FormatGeneratedAmount(double interval, double value) const {
  return engine::Localization::Format("GeneratorsDialog_ProductionRate", ShownNumber(value),
                                      ShownNumber(value / interval));
}

void GeneratorGridItem::UpdateProductionProgressBar() {
  if (!ProductionProgressBar) return;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  ProductionProgressBar->UpdateValues(generators.GetGeneratorProductionTime(GeneratorName()),
                                      generators.GetProductionInterval(*_generatorModel), false, true);
}

// True while none is owned and an unlock cost exists. The row then offers a single unit at that
// cost instead of the upgrade price.
bool GeneratorGridItem::UnlocksNext() const {
  return _unlockCost && GeneratorManager::Instance->GetGeneratorAmount(GeneratorName()) == 0;
}

// Picks one of three states, the maximum first, then the unlock, then the upgrade. At the maximum
// the quantity and cost parts give way to MaxAmountLabel.
void GeneratorGridItem::RefreshBuyButton() {
  using engine::Localization;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const bool atMax = generators.IsGeneratorAtMax(GeneratorName());
  ShowOptionalPart(BuyQuantityLabel, !atMax);
  ShowOptionalPart(CostAmountLabel, !atMax);
  ShowOptionalPart(CostKeyLabel, !atMax);
  ShowOptionalPart(CostIcon, !atMax);
  ShowOptionalPart(MaxAmountLabel, atMax);
  if (atMax) {
    SetOptionalText(MaxAmountLabel, Localization::Get("GeneratorsDialog_MaxRank"));
  } else if (UnlocksNext()) {
    ShowPrice(Localization::Format("GeneratorsDialog_Buy", 1), *_unlockCost);
  } else {
    _upgradeCost = generators.GetGeneratorUpgradeCost(GeneratorName(), _purchaseQuantity);
    // The text depends on the resolved count, not on the setting: with 10 units to go, a plain 10
    // also reads as a rank-up, while 20 shows the ordinary buy text.
    const bool ranksUp = _purchaseQuantity == generators.GetAmountOfGeneratorsUntilNextRank(GeneratorName());
    ShowPrice(ranksUp ? Localization::Get("GeneratorsDialog_RankUp")
                      : Localization::Format("GeneratorsDialog_Buy", _purchaseQuantity),
              *_upgradeCost);
  }
  // Comes last so that it judges the cost fetched just above.
  UpdateBuyButton();
}

// Resource and currency costs are split into a key and an amount for separate labels. Other kinds
// have no key here, so ShownCost puts their whole text on the amount label.
void GeneratorGridItem::ShowPrice(const std::string& quantityText, const ICost& cost) {
  std::string key;
  std::string amount;
  if (const auto* resource = dynamic_cast<const ResourceCost*>(&cost)) {
    key = resource->ResourceKey;
    amount = ShownNumber(resource->Amount, CostFormatterName);
  } else if (const auto* currency = dynamic_cast<const CurrencyCost*>(&cost)) {
    key = currency->CurrencyKey;
    amount = ShownNumber(currency->Amount, CostFormatterName);
  } else {
    amount = ShownCost(&cost, CostFormatterName);
  }
  SetOptionalText(BuyQuantityLabel, quantityText);
  SetOptionalText(CostAmountLabel, amount);
  if (CostKeyLabel) CostKeyLabel->SetText(engine::Localization::Get(key));
}

// Checks the cost that the row is offering. UnlocksNext is true only with a non-null _unlockCost,
// which makes the dereference valid; at the maximum the button is off even when the cost could be
// paid.
void GeneratorGridItem::UpdateBuyButton() {
  if (!BuyButton) return;
  const bool affordable = UnlocksNext() ? _unlockCost->HasEnough() : _upgradeCost->HasEnough();
  BuyButton->Interactable = affordable && !GeneratorManager::Instance->IsGeneratorAtMax(GeneratorName());
}

}  // namespace moonmill
