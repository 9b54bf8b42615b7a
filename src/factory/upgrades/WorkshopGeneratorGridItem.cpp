/*
 * Binds one row to a generator and keeps its price, level, production text and cycle gauge
 * current. Initialize supplies the name and the model; until then the refresh methods return
 * early, because OnEnable may subscribe and refresh before the row is bound. Events then redraw
 * just the part they affect: balance and amount changes go to RefreshOffer, bonuses and modifiers
 * to RefreshGeneratorLabel, and a purchase of this generator to the full Refresh. The gauge
 * doesn't wait for events, as UpdateSlider recomputes it on each late update.
 */
#include "factory/upgrades/WorkshopGeneratorGridItem.h"

#include "ads/bonuses/SpeedupBonus.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/widgets/ShownAmount.h"
#include "engine/text/Strings.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "factory/generators/GeneratorPurchaseAmountHandler.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/upgrades/ProductionText.h"
#include "factory/widgets/RankBar.h"
#include "shell/audio/AudioManager.h"
#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void WorkshopGeneratorGridItem::Fields(engine::Archive& archive) {
  archive("UpgradeProgressBar", UpgradeProgressBar);
  archive("GhostUpgradeProgressBar", GhostUpgradeProgressBar);
  archive("PurchaseButton", PurchaseButton);
  archive("MaxLevelButton", MaxLevelButton);
  archive("PurchaseLabel", PurchaseLabel);
  archive("PurchaseAmountLabel", PurchaseAmountLabel);
  archive("GeneratorUpgradeArrow", GeneratorUpgradeArrow);
  archive("GenerationFillMask", GenerationFillMask);
  archive("GenerationFill", GenerationFill);
  archive("GenerationLabel", GenerationLabel);
  archive("LevelLabel", LevelLabel);
  archive("FillEpicSkill", FillEpicSkill);
  archive("FloorNumber", FloorNumber);
  archive.Action("PurchaseGenerator", &WorkshopGeneratorGridItem::PurchaseGenerator);
}

void WorkshopGeneratorGridItem::OnEnable() {
  using Row = WorkshopGeneratorGridItem;
  GeneratorManager::OnPurchasedGenerator.Add(this, &Row::PurchasedGeneratorBehaviour);
  ResourceManager::OnResourceBalanceChanged.Add(this, &Row::RefreshOffer);
  GeneratorPurchaseAmountHandler::OnToggle.Add(this, &Row::RefreshOffer);
  ManagersSkillsManager::OnSkillApplied.Add(this, &Row::SkillApplied);
  ManagersSkillsManager::OnSkillRemoved.Add(this, &Row::SkillRemoved);
  PocklesManager::OnPockleBonusChanged.Add(this, &Row::RefreshGeneratorLabel);
  SpeedupBonus::OnSpeedBonusApplied.Add(this, &Row::RefreshGeneratorLabel);
  SpeedupBonus::OnSpeedBonusRemoved.Add(this, &Row::RefreshGeneratorLabel);
  GameplayModifiersManager::OnGameplayModifiersApplied.Add(this, &Row::RefreshGeneratorLabel);
  GameplayModifiersManager::OnGameplayModifiersRemoved.Add(this, &Row::RefreshGeneratorLabel);
  Refresh();
}

void WorkshopGeneratorGridItem::OnDisable() {
  GeneratorManager::OnPurchasedGenerator.RemoveAll(this);
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
  GeneratorPurchaseAmountHandler::OnToggle.RemoveAll(this);
  ManagersSkillsManager::OnSkillApplied.RemoveAll(this);
  ManagersSkillsManager::OnSkillRemoved.RemoveAll(this);
  PocklesManager::OnPockleBonusChanged.RemoveAll(this);
  SpeedupBonus::OnSpeedBonusApplied.RemoveAll(this);
  SpeedupBonus::OnSpeedBonusRemoved.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersApplied.RemoveAll(this);
  GameplayModifiersManager::OnGameplayModifiersRemoved.RemoveAll(this);
}

// Expects GenerationFill and FloorNumber to be set and a FollowGameplayCamera among the parents,
// since all three are used without a check. The name and model must be stored before
// RefreshLockStatus and Refresh, which read them.
void WorkshopGeneratorGridItem::Initialize(const std::string& generatorName, bool isLeft,
                                           engine::Ref<engine::SceneObject> transformToFollow) {
  const GlimmetGeneratorManager& generators = *GlimmetGeneratorManager::Current();
  _generatorName = generatorName;
  _generatorItemModel = generators.GetGeneratorByName(generatorName);
  // Kept so that SkillRemoved can put the normal fill back after SkillApplied has swapped it.
  _originalFillSprite = GenerationFill->Sprite;

  int index = 0;
  // Indexes count from 0 and the label from 1, so index 4 shows "5"; a generator that isn't found
  // shows "1".
  if (!generators.GetGeneratorCurrentIndex(generatorName, index)) index = 0;
  FloorNumber->SetText(std::to_string(index + 1));
  Object().GetInParents<FollowGameplayCamera>()->ObjectToFollow = transformToFollow;
  SetUpUI(isLeft);
  RefreshLockStatus();
  Refresh();
  // A hidden row still has to hear of its first purchase. That is why this subscription is made
  // here and isn't among those that OnDisable removes.
  if (!Object().ActiveSelf()) {
    GeneratorManager::OnGeneratorFirstPurchase.Add(
        this, &WorkshopGeneratorGridItem::GeneratorFirstPurchaseBehaviour);
  }
}

void WorkshopGeneratorGridItem::SetUpUI(bool isLeft) {
  if (GenerationFillMask)
    GenerationFillMask->Fill = isLeft ? engine::FillMethod::FromLeft : engine::FillMethod::FromRight;
}

// Runs once for this row: it unsubscribes on the first match, and RefreshLockStatus then shows the
// row because a unit is now owned.
void WorkshopGeneratorGridItem::GeneratorFirstPurchaseBehaviour(const std::string& generator) {
  if (generator != _generatorName) return;
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
  RefreshLockStatus();
}

void WorkshopGeneratorGridItem::PurchasedGeneratorBehaviour(const std::string& generatorName, int /*amount*/,
                                                            const std::shared_ptr<ICost>& /*cost*/) {
  if (generatorName == _generatorName) Refresh();
}

void WorkshopGeneratorGridItem::RefreshLockStatus() {
  Object().SetActive(GeneratorManager::Instance->GetGeneratorAmount(_generatorName) > 0);
}

int WorkshopGeneratorGridItem::GetAmountToPurchase() const {
  return GeneratorPurchaseAmountHandler::Instance->GetPurchaseAmountForGenerator(_generatorName);
}

void WorkshopGeneratorGridItem::Refresh() {
  if (!_generatorItemModel) return;
  RefreshOffer();
  RefreshGeneratorLabel();
  CheckMaxLevel();
}

// Resolves the unit count once and hands it to both parts, so the price on the button and the
// ghost bar describe the same purchase. It leaves the level and production labels alone, which
// keeps it cheap enough for each balance change.
void WorkshopGeneratorGridItem::RefreshOffer() {
  if (!_generatorItemModel) return;
  const int units = GetAmountToPurchase();
  RefreshGeneratorButton(units);
  RefreshUpgradeProgressBar(units);
}

void WorkshopGeneratorGridItem::RefreshGeneratorButton(int units) {
  const auto cost = GeneratorManager::Instance->GetGeneratorUpgradeCost(_generatorName, units);
  // A null cost counts as not affordable: the arrow is hidden, the button is disabled and
  // PriceText returns an empty text.
  const bool affordable = cost && cost->HasEnough();
  GeneratorUpgradeArrow->SetActive(affordable);
  PurchaseButton->Interactable = affordable;
  PurchaseLabel->SetText(PriceText(cost.get()));
  GeneratorPurchaseAmountHandler::Instance->ShowAmountBadge(PurchaseAmountLabel, units);
}

// Formats again only when the resource or the amount differs from the last one shown; a balance
// change that leaves the price at 500 of the same resource reuses the stored text. The result
// refers to a member or a static, so it stays valid after the call, but a later call with another
// price overwrites it.
const std::string& WorkshopGeneratorGridItem::PriceText(const ResourceCost* cost) {
  static const std::string None;
  if (!cost) return None;
  // The empty check forces the first formatting, even for a cost that happens to equal the initial
  // key and amount.
  if (_priceText.empty() || cost->ResourceKey != _pricedResource || cost->Amount != _pricedAmount) {
    _priceText = ShownCost(cost);
    _pricedResource = cost->ResourceKey;
    _pricedAmount = cost->Amount;
  }
  return _priceText;
}

// Bonus, modifier and Pockle events call this directly, without passing through Refresh, so it
// needs its own check for an unbound row.
void WorkshopGeneratorGridItem::RefreshGeneratorLabel() {
  if (!_generatorItemModel) return;
  GenerationLabel->SetText("<voffset=3><size=90%><sprite name=points></size></voffset>x" +
                           ProductionText(*_generatorItemModel));
  LevelLabel->SetText(
      engine::Format("LV. {0}", GeneratorManager::Instance->GetGeneratorAmount(_generatorName)));
}

void WorkshopGeneratorGridItem::RefreshUpgradeProgressBar(int units) {
  // The bars are filled as a pair, so a row with just one of them gets neither updated.
  if (!UpgradeProgressBar || !GhostUpgradeProgressBar) return;
  ShowRankProgress(*UpgradeProgressBar, *GhostUpgradeProgressBar, _generatorName, units);
}

// Works in one direction: below the maximum it returns without touching either button, and at the
// maximum it swaps the purchase button for the other one.
void WorkshopGeneratorGridItem::CheckMaxLevel() {
  if (!GeneratorManager::Instance->IsGeneratorAtMax(_generatorName)) return;
  MaxLevelButton->SetActive(true);
  PurchaseButton->Object().SetActive(false);
}

// Shows the elapsed part of the production cycle: 3 of an interval of 4 fills 0.75, and 5 of 4 is
// capped at 1.
void WorkshopGeneratorGridItem::UpdateSlider() {
  if (!_generatorItemModel || !GenerationFillMask) return;
  const GlimmetGeneratorManager& generators = *GlimmetGeneratorManager::Current();
  // A drop waiting in the queue holds the gauge full, whatever the production time says.
  if (generators.HasGeneratorDropInQueue(_generatorName)) {
    GenerationFillMask->FillAmount = 1;
    return;
  }
  const double share = generators.GetGeneratorProductionTime(_generatorName) /
                       generators.GetProductionInterval(*_generatorItemModel);
  GenerationFillMask->FillAmount = std::min(static_cast<float>(share), 1.0f);
}

void WorkshopGeneratorGridItem::SkillApplied(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  const auto pockle = PocklesManager::Instance->GetPockleModelInGenerator(generatorName);
  // The fill changes from rarity 3 upwards; with rarity 2 or lower, or no Pockle in the generator,
  // the current sprite stays.
  if (pockle && pockle->Rarity > 2) GenerationFill->Sprite = FillEpicSkill;
}

// Restores the sprite without asking whether SkillApplied had changed it, which does no harm as
// the original is simply set again.
void WorkshopGeneratorGridItem::SkillRemoved(const std::string& generatorName) {
  if (generatorName == _generatorName) GenerationFill->Sprite = _originalFillSprite;
}

// Buys the amount resolved for this generator, the same figure that RefreshOffer prices. Redrawing
// is left to PurchasedGeneratorBehaviour.
void WorkshopGeneratorGridItem::PurchaseGenerator() {
  AudioManager::Instance->Play("menu_button_tap02");
  GeneratorManager::Instance->PurchaseGenerator(_generatorName, GetAmountToPurchase());
  // Sent after the purchase call, so the level is the amount owned afterwards. The purchase amount
  // is the handler's general one, not the count resolved for this generator.
  AnalyticsManager::Instance->TrackCustomEvent(
      "GENERATOR_GENERATOR_UPGRADED",
      {{"generator_id", _generatorName},
       {"level", GeneratorManager::Instance->GetGeneratorAmount(_generatorName)},
       {"from", "gameplay"},
       {"purchase_amount", GeneratorPurchaseAmountHandler::Instance->GetPurchaseAmount()}});
}

}  // namespace moonmill
