/*
 * Drives one machine's panel on the floor. `InitializeGameplayGridItem` ties it to a generator and
 * its bottle and fills the parts; it has to run first, since the other methods look things up by
 * that name. Afterwards, events from the resource, generator, bottle and worker managers refresh
 * single parts, and handlers that are given an id ignore those of other machines. While the
 * machine is owned but not automated, a routine pops in the collect button when a piece is queued,
 * and a tap pushes a piece and shrinks the button away until the routine brings it back.
 */
#include "factory/controls/GlimmetGameplayGridItem.h"

#include "ads/pockles/UpgradePockleAdGameplay.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/format/FormatHelper.h"
#include "core/panels/PanelModel.h"
#include "data/sprites/SpriteManager.h"
#include "data/transactions/TransactionResultModel.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "factory/bottles/BottleManager.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "factory/controls/CollectManualGlimmetButton.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/ResourceCost.h"
#include "factory/idle/ResourceManager.h"
#include "factory/level/LevelBottlesManager.h"
#include "factory/machines/GlimmetMachinesManager.h"
#include "factory/upgrades/ProductionText.h"
#include "factory/upgrades/WorkshopGeneratorGridItem.h"
#include "progression/TutorialGate.h"
#include "shell/audio/AudioManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/highlights/TutorialHightlightItemGenerator.h"
#include "tutorials/highlights/TutorialHightlightManualButton.h"
#include "workers/PocklesManager.h"
#include "workers/floor/PockleSkillGameplay.h"
#include "workers/floor/WorkshopPockleNotificationHandler.h"

namespace moonmill {

void GlimmetGameplayGridItem::Fields(engine::Archive& archive) {
  archive("PockleAdGameplay", PockleAdGameplay);
  archive("CurrentGlimmetImage", CurrentGlimmetImage);
  archive("ManualButtonSlider", ManualButtonSlider);
  archive("EnableColor", EnableColor);
  archive("DisableColor", DisableColor);
  archive("GridItemFollow", GridItemFollow);
  archive("GeneratorTutorials", GeneratorTutorials);
  archive("ManualTutorials", ManualTutorials);
  archive("PockleTeaser", PockleTeaser);
  archive("UnlockGroup", UnlockGroup);
  archive("ControlsGroup", ControlsGroup);
  archive("UnlockButton", UnlockButton);
  archive("UnlockCostLabel", UnlockCostLabel);
  archive("CollectManualButton", CollectManualButton);
  archive("CollectButtonContent", CollectButtonContent);
  archive("NotificationHandler", NotificationHandler);
  archive("PockleSkill", PockleSkill);
  archive("FloatingButtonsHL", FloatingButtonsHL);
  archive("WorkshopGeneratorGridItem", WorkshopGeneratorGridItem);
  archive.Action("UnlockGenerator", &GlimmetGameplayGridItem::UnlockGenerator);
  archive.Action("PushDropIntoBottle", &GlimmetGameplayGridItem::PushDropIntoBottle);
}

void GlimmetGameplayGridItem::OnEnable() {
  using Self = GlimmetGameplayGridItem;
  ResourceManager::OnResourceBalanceChanged.Add(this, &Self::ResourceBalanceChanged);
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &Self::FirstPurchaseDone);
  GeneratorManager::OnAutomateCollection.Add(this, &Self::AutomatedGenerator);
  GeneratorManager::OnGeneratorRankUp.Add(this, &Self::GeneratorRankedUp);
  // Both bottle events lead to one handler, which only recolours the gauge.
  BottleManager::BottleCapacityVerified.Add(this, &Self::OnBottleStateChange);
  BottleManager::OnBottleCapacityChange.Add(this, &Self::OnBottleStateChange);
  PocklesManager::OnPockleChanged.Add(this, &Self::OnPockleChangedBehaviour);
}

// Each subscription of `OnEnable` needs its removal here; one left out would go on calling a panel
// that is disabled or gone.
void GlimmetGameplayGridItem::OnDisable() {
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
  GeneratorManager::OnAutomateCollection.RemoveAll(this);
  GeneratorManager::OnGeneratorRankUp.RemoveAll(this);
  BottleManager::BottleCapacityVerified.RemoveAll(this);
  BottleManager::OnBottleCapacityChange.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
}

void GlimmetGameplayGridItem::InitializeGameplayGridItem(
    const std::string& generatorName, engine::Ref<engine::SceneObject> uITransform,
    engine::Ref<engine::SceneObject> uIProgressionTransform, bool isLeft) {
  _generatorName = generatorName;
  _isLeft = isLeft;
  // Fills in `_bottleManagerId`, which the gauge's colour and the bottle events rely on, so it
  // comes before either is used.
  GlimmetGeneratorManager::Current()->GetGeneratorCurrentBottleId(generatorName, _bottleManagerId);
  // Has to come before `RefreshUnlockButton`, which decides by the owned amount that is read here.
  RefreshButtons();
  RefreshUnlockButton();
  if (WorkshopGeneratorGridItem)
    WorkshopGeneratorGridItem->Initialize(generatorName, isLeft, uIProgressionTransform);
  LoadTeaser();
  for (const auto& highlight : GeneratorTutorials) highlight->InitializeTutorialHighlight(generatorName);
  for (const auto& highlight : ManualTutorials) highlight->InitializeTutorialHighlight(generatorName);
  GridItemFollow->ObjectToFollow = uITransform;

  SetProgressionBarColor();
  SetNextGlimmetIcon();
  InitializeUpgradePockleWithAd();
  if (NotificationHandler) NotificationHandler->Initialize(generatorName);
  if (PockleSkill)
    PockleSkill->InitializePockleSkill(
        generatorName, {this, &GlimmetGameplayGridItem::RefreshButtonsHorizontalLayoutAndRotate});
  // Comes after the ad and skill buttons are set up, so that the row is laid out with them in it.
  RefreshButtonsHorizontalLayoutAndRotate();
}

void GlimmetGameplayGridItem::LoadTeaser() {
  SpriteManager::Instance->GetMappedSprite(
      "teaser_" + _generatorName,
      {this, [this](const engine::Sprite& sprite) {
         // The sign is flipped and the size kept: an X scale of 0.8 becomes -0.8.
         if (!_isLeft)
           PockleTeaser->Object().SetScale(PockleTeaser->Object().Scale() * engine::Vec3(-1, 1, 1));
         PockleTeaser->Sprite = sprite;
       }});
}

bool GlimmetGameplayGridItem::IsAutomated() const {
  return GlimmetGeneratorManager::Current()->IsGeneratorAutomated(_generatorName);
}

void GlimmetGameplayGridItem::RefreshButtons() {
  _amountOwned = GeneratorManager::Instance->GetGeneratorAmount(_generatorName);
  // With 0 owned only the unlock group shows; from 1 on, only the controls.
  UnlockGroup->SetActive(_amountOwned <= 0);
  ControlsGroup->SetActive(_amountOwned > 0);
  // Ends the gauge routine of an earlier call, so that at most one runs however often this is
  // called.
  StopAllRoutines();
  if (IsAutomated()) {
    CollectButtonContent->SetActive(false);
  } else if (_amountOwned > 0) {
    StartRoutine(ManualSliderUpdate());
  }
}

// Polls once a frame until the machine is automated. It fills the gauge but never empties it, and
// it pops the button in only when that is inactive and a piece waits in the queue, so a button
// already out is not animated again.
engine::Routine GlimmetGameplayGridItem::ManualSliderUpdate() {
  while (!IsAutomated()) {
    if (GlimmetGeneratorManager::Current()->HasGeneratorDropInQueue(_generatorName)) {
      ManualButtonSlider->FillAmount = 1;
      if (!CollectButtonContent->ActiveSelf()) {
        // The scale is set before the object is shown, so it does not appear at its old size ahead
        // of the pop-in.
        CollectButtonContent->SetScale({});
        CollectButtonContent->SetActive(true);
        engine::ScaleTo(CollectButtonContent, 1, 0.3f).With(engine::Ease::OutBack);
      }
    }
    // Without this wait the loop would never hand control back to the frame.
    co_await engine::EndOfFrame();
  }
}

void GlimmetGameplayGridItem::RefreshUnlockButton() {
  // Once the machine is owned its unlock group is hidden, so later balance changes have nothing to
  // update here.
  if (_amountOwned > 0) return;
  const auto cost = GlimmetGeneratorManager::Current()->GetGeneratorUnlockCost(_generatorName);
  // A missing cost leaves the button disabled.
  UnlockButton->Interactable = cost && cost->HasEnough();
  // Only the label says free; whether the button can be pressed still follows the cost. Outside
  // this case, a cost that is no `ResourceCost` leaves the label as it was.
  if (_generatorName == "generator_2" && !TutorialGate::IsCompleted("01_FTUE")) {
    UnlockCostLabel->SetText("<sprite name=points>FREE!");
  } else if (const auto price = std::dynamic_pointer_cast<ResourceCost>(cost)) {
    UnlockCostLabel->SetText(UnlockPriceText(price->Amount));
  }
}

void GlimmetGameplayGridItem::UnlockGenerator() {
  const auto generators = GlimmetGeneratorManager::Current();
  const auto cost = generators->GetGeneratorUnlockCost(_generatorName);
  // The cost is checked again at the tap, as the balance may have changed since the button was
  // refreshed. Only a purchase that goes through is tracked, and the panel's own switch to its
  // controls is left to `FirstPurchaseDone`.
  if (!cost || !cost->HasEnough() || !generators->PurchaseGenerator(_generatorName, 1)) return;
  AnalyticsManager::Instance->TrackCustomEvent("GENERATOR_GENERATOR_UPGRADED",
                                               {{"generator_id", _generatorName},
                                                {"level", generators->GetGeneratorAmount(_generatorName)},
                                                {"from", "panel"}});
}

void GlimmetGameplayGridItem::FirstPurchaseDone(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  // Reads the new amount, which swaps the unlock group for the controls and, unless the machine is
  // automated, starts the gauge routine.
  RefreshButtons();

  TransactionResultModel result;
  result.Items.emplace_back().Name = _generatorName;
  const std::string text =
      engine::Localization::Format("generator_unlocked", engine::Localization::Get(_generatorName));
  // The text is keyed by the generator's name, the same name that the result's single item
  // carries.
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack, {}, {{_generatorName, text}});
}

void GlimmetGameplayGridItem::PushDropIntoBottle() {
  // A second tap on the shrinking button finds no piece, and must not call the bottle full.
  if (IsAutomated() || _amountOwned <= 0 || ManualButtonSlider->FillAmount < 1 || _shrinking) return;
  // The piece is dropped first, and the button is told the outcome. A drop that succeeds has to
  // force the tap, because `CanClick` always refuses by itself.
  CollectManualButton->TryClick(
      GlimmetMachinesManager::Instance->DropGlimmetFromManualMachine(_generatorName));
  // A pop-in still running on the same object would fight the shrink over its scale.
  engine::KillTweens(CollectButtonContent);
  // Kept so that the guard above can see a shrink in progress. The button shrinks whether or not
  // the drop succeeded, and is switched off only at the end; being inactive is what lets the gauge
  // routine pop it in again.
  _shrinking = engine::ScaleTo(CollectButtonContent, 0, 0.1f)
                   .With(engine::Ease::Linear)
                   .OnComplete({this, [this] { CollectButtonContent->SetActive(false); }});
}

void GlimmetGameplayGridItem::SetProgressionBarColor() {
  ManualButtonSlider->Color =
      LevelBottlesManager::Instance->BottleHasRoom(_bottleManagerId) ? EnableColor : DisableColor;
}

void GlimmetGameplayGridItem::SetNextGlimmetIcon() {
  // The sprite arrives through a callback, and the image keeps its former icon until then.
  SpriteManager::Instance->GetMappedSprite(
      GlimmetGeneratorManager::Current()->GetDropForGenerator(_generatorName),
      {this, [this](const engine::Sprite& sprite) { CurrentGlimmetImage->Sprite = sprite; }});
}

void GlimmetGameplayGridItem::InitializeUpgradePockleWithAd() {
  if (!PockleAdGameplay) return;
  const std::string pockleId = PocklesManager::Instance->GetPockleInGenerator(_generatorName);
  // An empty id means that no pockle is at this generator; the ad button is then left as it was.
  if (pockleId.empty()) return;
  PockleAdGameplay->InitializeUpgradePockleWithAd(
      pockleId, _generatorName, {this, &GlimmetGameplayGridItem::RefreshButtonsHorizontalLayoutAndRotate});
}

void GlimmetGameplayGridItem::RefreshButtonsHorizontalLayoutAndRotate() {
  if (FloatingButtonsHL) FloatingButtonsHL->Rebuild();
  if (PockleAdGameplay) PockleAdGameplay->Rotate();
  if (PockleSkill) PockleSkill->Rotate();
}

void GlimmetGameplayGridItem::ResourceBalanceChanged() {
  // The balance can change after the panel is enabled but before it is initialized, when there is
  // no name to look a cost up by.
  if (!_generatorName.empty()) RefreshUnlockButton();
}

void GlimmetGameplayGridItem::AutomatedGenerator(const std::string& generatorName) {
  // Hides the gauge's parent and the gauge with it. The routine is not stopped here; it ends by
  // itself once `IsAutomated` reports true.
  if (generatorName == _generatorName) ManualButtonSlider->Object().Parent()->SetActive(false);
}

void GlimmetGameplayGridItem::GeneratorRankedUp(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  // A new rank may change the piece that the generator drops, so the icon is looked up again.
  SetNextGlimmetIcon();
  AudioManager::Instance->Play("rank_up");
}

void GlimmetGameplayGridItem::OnBottleStateChange(const std::string& bottleId) {
  if (bottleId == _bottleManagerId) SetProgressionBarColor();
}

// The second argument is not used, because the current pockle is asked for again from the manager.
void GlimmetGameplayGridItem::OnPockleChangedBehaviour(const std::string& generator, const std::string&) {
  if (generator == _generatorName) InitializeUpgradePockleWithAd();
}

}  // namespace moonmill
