/*
 * Draws one generator's row from the managers' current figures and sends its purchases back to
 * them. The row keeps the generator's model but no copy of amounts, prices or ranks, so each
 * update reads them again. InitializeGeneratorGridItem has to come first, because it sets the
 * model from which the name for those lookups is taken. From then on Refresh redraws the labels,
 * image and buy button, while the events joined in OnEnable bring smaller updates. Purchase and
 * rank-up events carry a generator's name, and a row drops those that name another.
 */
#include "factory/upgrades/GlimmetGeneratorGridItem.h"

#include "ads/stack/GlimmetAdBonusManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/widgets/ShownAmount.h"
#include "data/sprites/SpriteManagerExtension.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "factory/effects/MaterialsManager.h"
#include "factory/generators/GeneratorPurchaseAmountHandler.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/upgrades/ProductionText.h"
#include "shell/audio/AudioManager.h"
#include "shell/format/GlimmetFormatHelper.h"
#include "tutorials/highlights/TutorialHightlightItemGenerator.h"
#include "workers/PocklesManager.h"
#include "workers/cards/ManagerGridItem.h"
#include "workers/cards/ManagerSelection.h"
#include "workers/cards/PockleIconGridItem.h"

namespace moonmill {

namespace {

// A machine has no further piece to show from here on.
constexpr int LastGlimmetRank = 9;
// Half of a pop and half of a rank-up turn, so both effects last 0.3 seconds and end together.
constexpr float RowPopSeconds = 0.15f;

// Swells the part to 1.3 times and then brings it back to exactly 1, so a part whose resting scale
// is not 1 would lose that scale here.
void PopRowPart(engine::SceneObject& part) {
  engine::Sequence(part)
      .Then(engine::ScaleTo(part, 1.3f, RowPopSeconds).With(engine::Ease::OutBack))
      .Then(engine::ScaleTo(part, 1, RowPopSeconds).With(engine::Ease::InQuad));
}

// The callback holds its own copy of the image reference, so it does not depend on the caller's
// variable if the sprite is delivered after the call has returned.
SpriteCallback ShowOnRowImage(engine::Ref<engine::Image> image) {
  return {image, [image](const engine::Sprite& sprite) { image->Sprite = sprite; }};
}

}  // namespace

// The archive knows the members and actions by the quoted names. A C++ name can change freely as
// long as its string stays the same.
void GlimmetGeneratorGridItem::Fields(engine::Archive& archive) {
  archive("ManagerGridItem", ManagerGridItem);
  archive("Tutorials", Tutorials);
  archive("BuyActionLabel", BuyActionLabel);
  archive("GeneratorIcon", GeneratorIcon);
  archive("NameLabel", NameLabel);
  archive("LevelLabel", LevelLabel);
  archive("GenerationTextLabel", GenerationTextLabel);
  archive("TimeTextLabel", TimeTextLabel);
  archive("Figures", Figures);
  archive("Progress", Progress);
  archive("ProgressFill", ProgressFill);
  archive("GridItem", GridItem);
  archive("CurrentGlimmetImage", CurrentGlimmetImage);
  archive("NextGlimmetImage", NextGlimmetImage);
  archive("MaxLevelButton", MaxLevelButton);
  archive("BuyButtonContainer", BuyButtonContainer);
  archive("BuyButton", BuyButton);
  archive("BuyButtonLabel", BuyButtonLabel);
  archive("BuyAmountLabel", BuyAmountLabel);
  archive("MainPockleIcon", MainPockleIcon);
  archive("PockleIcons", PockleIcons);
  archive("NewPockleDot", NewPockleDot);
  archive("ManagerSelectionBehaviour", ManagerSelectionBehaviour);
  archive.Action("PurchaseGenerator", &GlimmetGeneratorGridItem::PurchaseGenerator);
  archive.Action("SendPurchaseEvent", &GlimmetGeneratorGridItem::SendPurchaseEvent);
}

// Whatever is added here needs its counterpart in OnDisable. Events can arrive before the row has
// a model, so the handlers check for one, directly or through Shows.
void GlimmetGeneratorGridItem::OnEnable() {
  using Row = GlimmetGeneratorGridItem;
  // The row needs just the name. The lambda drops the other arguments, since the handler asks the
  // manager for the new amount itself.
  GeneratorManager::OnPurchasedGenerator.Add(
      this, [this](const std::string& generator, int, const auto&) { GeneratorPurchased(generator); });
  GeneratorManager::OnGeneratorRankUp.Add(this, &Row::GeneratorRankUp);
  GlimmetAdBonusManager::OnAdBonusRemove.Add(this, &Row::Refresh);
  GeneratorPurchaseAmountHandler::OnToggle.Add(this, &Row::RefreshBuyButton);
  ResourceManager::OnResourceBalanceChanged.Add(this, &Row::RefreshBuyButton);
  PocklesManager::OnPockleChanged.Add(this, &Row::PockleChanged);
  PocklesManager::OnPockleLevelUp.Add(this, &Row::PockleLevelUp);
  if (ManagerSelectionBehaviour)
    ManagerSelectionBehaviour->OnCloseSelection.Add(this, &Row::OnManagerSelectionCloseBehaviour);
  // Production may have changed while the row was disabled and heard no events. On a first
  // enabling there may be no model yet, and the label cannot be worked out without it.
  if (_generatorItemModel) SetGenerationLabel(false);
}

// Most of these events are static and outlive the row. A handler left behind would still be called
// on a disabled row, and enabling it again would add a second one.
void GlimmetGeneratorGridItem::OnDisable() {
  GeneratorManager::OnPurchasedGenerator.RemoveAll(this);
  GeneratorManager::OnGeneratorRankUp.RemoveAll(this);
  GlimmetAdBonusManager::OnAdBonusRemove.RemoveAll(this);
  GeneratorPurchaseAmountHandler::OnToggle.RemoveAll(this);
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  if (ManagerSelectionBehaviour) ManagerSelectionBehaviour->OnCloseSelection.RemoveAll(this);
}

// Also serves rows that are already listed, so it must stay repeatable. The rank pieces and the
// Pockles are set here because Refresh leaves both alone.
void GlimmetGeneratorGridItem::InitializeGeneratorGridItem(
    std::shared_ptr<GeneratorItemModel> generatorItemModel) {
  _generatorItemModel = std::move(generatorItemModel);
  GridItem->PopulateGeneratorGridItem(_generatorItemModel);
  SetNextGlimmetIcon();
  for (const auto& highlight : Tutorials) highlight->InitializeTutorialHighlight(GeneratorName());
  Refresh();
  ShowPockles();
  Object().SetScale(engine::Vec3::All(1));
}

int GlimmetGeneratorGridItem::AmountOwned() const {
  return GeneratorManager::Instance->GetGeneratorAmount(GeneratorName());
}

int GlimmetGeneratorGridItem::AmountToPurchase() const {
  return GeneratorPurchaseAmountHandler::Instance->GetPurchaseAmountForGenerator(GeneratorName());
}

// The order matters at the maximum level: CheckMaxLevel follows the grid item's own refresh, so
// the full bar it sets is the one that remains.
void GlimmetGeneratorGridItem::Refresh() {
  if (!_generatorItemModel) return;
  GridItem->Refresh();
  SetNameLabel();
  ShowFigures();
  SetGenerationLabel(false);
  SetGeneratorImage();
  SetTimeLabel();
  CheckMaxLevel();
  RefreshNewPockleDotNotification();
  RefreshBuyButton();
}

void GlimmetGeneratorGridItem::SetNameLabel() {
  if (!NameLabel) {
    LogHelper::Log("Unable to set generation label. Null inspector reference");
    return;
  }
  // With 12 units owned the row reads UPGRADE and LVL 12; with none it reads UNLOCK and the level
  // stays blank.
  const int owned = AmountOwned();
  NameLabel->SetText(engine::Localization::Get(GeneratorName()));
  BuyActionLabel->SetText(owned > 0 ? "UPGRADE" : "UNLOCK");
  LevelLabel->SetText(owned > 0 ? engine::Format("LVL {0}", owned) : "");
}

void GlimmetGeneratorGridItem::ShowFigures() {
  // A machine not yet built makes nothing, and its "x0" and "0s" would read as faults.
  for (const auto& figure : Figures) figure->SetActive(AmountOwned() > 0);
}

// Reads the model without checking it, so callers make sure it is set. Purchases and Pockle
// level-ups ask for the pop, while plain redraws do not.
void GlimmetGeneratorGridItem::SetGenerationLabel(bool animate) {
  if (!GenerationTextLabel) {
    LogHelper::Log("Unable to set generation label. Null inspector reference");
    return;
  }
  GenerationTextLabel->SetText("x" + ProductionText(*_generatorItemModel));
  if (animate) PopRowPart(GenerationTextLabel->Object());
}

void GlimmetGeneratorGridItem::SetGeneratorImage() {
  if (!GeneratorIcon) {
    LogHelper::Log("Unable to set generator image. Null inspector reference");
    return;
  }
  SpriteManagerExtension::GetUiGeneratorSprite(SpriteManager::Instance, GeneratorName(),
                                               ShowOnRowImage(GeneratorIcon));
  engine::Vec3 scale = GeneratorIcon->Object().Scale();
  // Taking the absolute value first keeps repeated refreshes from flipping the image back and
  // forth. A width of 0.8 becomes -0.8 for a generator that is not left oriented, and stays -0.8
  // on the next pass.
  scale.X = std::abs(scale.X) *
            (GlimmetGeneratorManager::Current()->IsLeftOriented(GeneratorName()) ? 1.0f : -1.0f);
  GeneratorIcon->Object().SetScale(scale);
  // An empty material removes the grey look once the first unit is owned.
  GeneratorIcon->Material =
      AmountOwned() > 0 ? engine::Material() : MaterialsManager::Instance->GetMaterialByName("UI-Grayscale");
}

void GlimmetGeneratorGridItem::SetTimeLabel() {
  if (!TimeTextLabel) {
    LogHelper::Log("Unable to set time label. Null inspector reference");
    return;
  }
  // The interval is in seconds and the formatter is given whole milliseconds, so 1.5 becomes 1500.
  // A generator with no units passes 0 without asking for its interval.
  const double interval =
      AmountOwned() > 0 ? GeneratorManager::Instance->GetProductionInterval(*_generatorItemModel) : 0;
  TimeTextLabel->SetText(
      GlimmetFormatHelper::Instance->FormatTimerWithMilliseconds(engine::ToInt32(interval * 1000), 2));
}

void GlimmetGeneratorGridItem::SetNextGlimmetIcon() {
  GlimmetGeneratorManager& generators = *GlimmetGeneratorManager::Current();
  const auto showDrop = [&](engine::Ref<engine::Image> image, int rank) {
    SpriteManager::Instance->GetMappedSprite(generators.GetDropForGenerator(*_generatorItemModel, rank),
                                             ShowOnRowImage(image));
  };
  // At rank 8 the row shows the pieces for 8 and 9. At rank 9 the next image is hidden and no
  // piece is requested for rank 10.
  const int rank = generators.GetCurrentRank(*_generatorItemModel);
  showDrop(CurrentGlimmetImage, rank);
  NextGlimmetImage->Object().SetActive(rank != LastGlimmetRank);
  if (rank != LastGlimmetRank) showDrop(NextGlimmetImage, rank + 1);
}

// Below the maximum this changes nothing. At the maximum the bar is detached from the grid item
// before it is filled, which leaves this row to set its values and colour.
void GlimmetGeneratorGridItem::CheckMaxLevel() {
  if (!GeneratorManager::Instance->IsGeneratorAtMax(GeneratorName())) return;
  MaxLevelButton->SetActive(true);
  BuyButtonContainer->SetActive(false);
  GridItem->RankUpProgressBar = nullptr;
  Progress->UpdateValues(1, 1, false, true);
  ProgressFill->Color = {1, 0.792f, 0.172f, 1};
}

void GlimmetGeneratorGridItem::RefreshBuyButton() {
  if (!_generatorItemModel) return;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  // The unlock cost applies only while nothing is owned and the model defines one. Otherwise the
  // price is that of an upgrade by the amount currently selected.
  const std::shared_ptr<ICost> cost =
      AmountOwned() == 0 && _generatorItemModel->UnlockCost
          ? generators.GetGeneratorUnlockCost(GeneratorName())
          : generators.GetGeneratorUpgradeCost(GeneratorName(), AmountToPurchase());
  // Without a cost the button is disabled and its label is left empty.
  BuyButton->Interactable = cost && cost->HasEnough();
  // The cast gives null for a missing cost as well as for one of another kind, and both then take
  // the general branch below.
  const auto* price = dynamic_cast<const ResourceCost*>(cost.get());
  if (AmountOwned() == 0 && price) {
    BuyButtonLabel->SetText(UnlockPriceText(price->Amount));
  } else {
    BuyButtonLabel->SetText(cost ? ShownCost(cost) : "");
  }
  GeneratorPurchaseAmountHandler::Instance->ShowAmountBadge(BuyAmountLabel, AmountToPurchase());
  // Runs after ShowAmountBadge so that the badge ends up hidden for an unbuilt machine, whatever
  // that call decided.
  if (BuyAmountLabel && AmountOwned() == 0) BuyAmountLabel->Object().Parent()->SetActive(false);
}

// The refresh follows whether or not the purchase went through, so the row shows what the manager
// now holds.
void GlimmetGeneratorGridItem::PurchaseGenerator() {
  GeneratorManager::Instance->PurchaseGenerator(GeneratorName(), AmountToPurchase());
  Refresh();
}

// The level is the amount owned at the time of the call, so the result depends on whether this
// runs before or after the purchase.
void GlimmetGeneratorGridItem::SendPurchaseEvent() {
  AnalyticsManager::Instance->TrackCustomEvent(
      "GENERATOR_GENERATOR_UPGRADED",
      {{"generator_id", GeneratorName()}, {"level", AmountOwned()}, {"from", "panel"}});
}

void GlimmetGeneratorGridItem::GeneratorPurchased(const std::string& generatorName) {
  if (!Shows(generatorName)) return;
  SetNameLabel();
  ShowFigures();
  CheckMaxLevel();
  SetGenerationLabel(true);
  AudioManager::Instance->Play("upgrade_generator_02");
}

void GlimmetGeneratorGridItem::GeneratorRankUp(const std::string& generatorName) {
  if (!Shows(generatorName)) return;
  engine::SceneObject& current = CurrentGlimmetImage->Object();
  engine::SceneObject& next = NextGlimmetImage->Object();
  // A turn that began in the middle of another would end askew.
  engine::CompleteTweens(this);
  // The pieces are swapped at 0.15 seconds, when the next image is half turned, and its second
  // half turn brings it upright. The current image makes one full turn over the same 0.3 seconds,
  // starting together with the first step.
  engine::Sequence(this)
      .Then(engine::RotateBy(next, -180, RowPopSeconds))
      .Call({this, &GlimmetGeneratorGridItem::SetNextGlimmetIcon})
      .Then(engine::RotateBy(next, -180, RowPopSeconds))
      .At(0, engine::RotateBy(current, -360, 2 * RowPopSeconds));
  PopRowPart(current);
  PopRowPart(next);
}

}  // namespace moonmill
