/*
 * Shows the Pockle at work on a generator, with its level, bonus, upgrade price and skill, and
 * carries out the upgrade bought from it. SelectManager stores the Pockle and the generator, then
 * redraws the card from them. The event handlers either run it again or, when the upgrade currency
 * moves, refresh just the button. UpgradeManager takes the payment, consumes cards if the level is
 * a promotion, raises the level and then animates the result. The Set methods read the stored
 * Pockle without testing it, so one must be selected before they run.
 */
#include "workers/cards/ManagerGridItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/widgets/InfoBubbleManager.h"
#include "core/widgets/ShownAmount.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerManager.h"
#include "data/sprites/SpriteManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "progression/TutorialGate.h"
#include "shell/audio/AudioManager.h"
#include "tutorials/TutorialsManager.h"
#include "workers/PockleDisplay.h"
#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

// Each string must stay paired with its member. The two actions at the end are the route to
// UpgradeManager and ShowSkillInfo, which no other method of the class calls.
void ManagerGridItem::Fields(engine::Archive& archive) {
  archive("ManagerName", ManagerName);
  archive("LevelLabel", LevelLabel);
  archive("BonusLabel", BonusLabel);
  archive("BonusIcon", BonusIcon);
  archive("BonusFXWhiteMask", BonusFXWhiteMask);
  archive("BonusIconRotationDuration", BonusIconRotationDuration);
  archive("BonusSequenceDelay", BonusSequenceDelay);
  archive("LevelProgressBar", LevelProgressBar);
  archive("ProgressionBarFill", ProgressionBarFill);
  archive("OriginalColor", OriginalColor);
  archive("TargetColor", TargetColor);
  archive("RotPunch", RotPunch);
  archive("RotVibrato", RotVibrato);
  archive("RotElasticity", RotElasticity);
  archive("ColorTweenDuration", ColorTweenDuration);
  archive("ManagerSkillIcon", ManagerSkillIcon);
  archive("ManagerButton", ManagerButton);
  archive("ManagerSkillText", ManagerSkillText);
  archive("ManagerSkillTimer", ManagerSkillTimer);
  archive("SkillContent", SkillContent);
  archive("Layout", Layout);
  archive("UpgradeCost", UpgradeCost);
  archive("UpgradeCostTitle", UpgradeCostTitle);
  archive("LevelUpParticles", LevelUpParticles);
  archive("UnlockedContent", UnlockedContent);
  archive("LockedContent", LockedContent);
  archive("MaxedContent", MaxedContent);
  archive("LockedLabel", LockedLabel);
  archive("ButtonNotificationIconsContainer", ButtonNotificationIconsContainer);
  archive("ButtonPromoteIcon", ButtonPromoteIcon);
  archive("ButtonLevelIcon", ButtonLevelIcon);
  archive.Action("UpgradeManager", &ManagerGridItem::UpgradeManager);
  archive.Action("ShowSkillInfo", &ManagerGridItem::ShowSkillInfo);
}

// Each subscription made here is undone in OnDisable. A new one needs both halves, or a disabled
// card would go on reacting to events.
void ManagerGridItem::OnEnable() {
  PocklesManager::OnPockleChanged.Add(this, &ManagerGridItem::PockleChanged);
  PocklesManager::OnPockleEarned.Add(this, &ManagerGridItem::PockleEarned);
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, &ManagerGridItem::CurrencyChanged);
}

void ManagerGridItem::OnDisable() {
  PocklesManager::OnPockleChanged.RemoveAll(this);
  PocklesManager::OnPockleEarned.RemoveAll(this);
  PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this);
}

// Reacts only to a change on the card's own generator. An id with no model leaves the card as it
// was.
void ManagerGridItem::PockleChanged(const std::string& generatorName, const std::string& pockleId) {
  if (generatorName != _generatorName) return;
  if (const PocklePtr pockle = PocklesManager::Instance->GetPockleModel(pockleId))
    SelectManager(pockle, generatorName);
}

// A card that arrives while the card shows may unlock the Pockle or complete a promotion.
void ManagerGridItem::PockleEarned(const std::string& pockleId) {
  // Hands the card's own fields back by reference, so the first two assignments in SelectManager
  // assign them to themselves. Clearing either field there before the copy would lose its value.
  if (_pockle && pockleId == _pockle->Id) SelectManager(_pockle, _generatorName);
}

// The delta is ignored because SetUpgradeButton reads the price and the right to buy afresh.
// Before the first SelectManager there is no Pockle, and the event is dropped.
void ManagerGridItem::CurrencyChanged(const std::string& key, int32_t /*delta*/) {
  if (_pockle && key == CurrencyKeys::Upgrade) SetUpgradeButton();
}

// Open once the tutorial is completed, and also while it is running, so that its steps can use the
// card. A null tutorials manager counts as nothing running.
bool ManagerGridItem::IsTrainingOpen() {
  const auto tutorials = TutorialsManager::Instance;
  return TutorialGate::IsCompleted(PockleDisplay::PocklesTutorial) ||
         (tutorials && tutorials->TutorialRunning() == PockleDisplay::PocklesTutorial);
}

// Needs a non-null Pockle. The two fields are stored first because the methods below read them,
// and SetSkillIcon must come before SetManagerSkillStatus, which relies on the skill it looks up.
void ManagerGridItem::SelectManager(const PocklePtr& pockle, const std::string& generatorName) {
  _pockle = pockle;
  _generatorName = generatorName;
  SetLockedState();
  ManagerName->SetText(engine::Localization::Get(_pockle->Id));
  SetBonus();
  SetUpgradeButton();
  SetSkillIcon();
  SetLevel(false);
  SetManagerSkillStatus();
}

// The right to buy is checked again here, so a call does nothing when the button's state is out of
// date. The bonus text is left to AnimateBonus, which swaps it halfway through its sequence.
void ManagerGridItem::UpgradeManager() {
  const auto pockles = PocklesManager::Instance;
  if (!_pockle || !pockles->CanBuyNextLevel(_pockle->Id)) return;
  const std::string pockleId = _pockle->Id;
  // Asked before the level rises, since afterwards the answer would be about the following level.
  const bool isPromotion = pockles->IsNextLevelTierUp(pockleId);
  // A copy, since the change of balance replaces the shown price.
  CurrencyCost(*_cost).DeductCost("pockle_upgrade", true);
  if (isPromotion) {
    ConsumePromotionCards();
    // Sent before LevelUpPockle, so the level reported is the one the Pockle is promoted from.
    AnalyticsManager::Instance->TrackCustomEvent(
        "POCKLE_POCKLE_PROMOTED", {{"pockle_id", pockleId}, {"level", pockles->GetPockleLevel(pockleId)}});
  }
  pockles->LevelUpPockle(pockleId, true, "panel");
  SetUpgradeButton();
  AnimateBonus();
  SetLevel(true);
  AudioManager::Instance->Play("upgrade_generator_02");
  // Raised last, when the cards are consumed and the level is up, so that listeners read the new
  // counts.
  if (isPromotion) PocklesManager::OnPockleRankUp.Raise(pockleId);
}

// Must run before the level rises, while the number needed still belongs to this promotion. The
// first entry of the local list is reused as the request, with its AmountRemaining overwritten by
// the number of cards to consume.
void ManagerGridItem::ConsumePromotionCards() {
  PlayerItemList cards = PlayerManager::Instance->GetPlayerItemsByName(_pockle->Id);
  if (cards.empty()) return;
  cards.front().AmountRemaining = PocklesManager::Instance->GetAmountCardsNeededForNextRank(_pockle->Id);
  PlayerManager::Instance->ConsumeItems({cards.front()});
}

// Locked at level 0 or while training is closed. The label names the reason, and closed training
// wins: a level 0 Pockle shows the FTUE text until the tutorial opens training, then the plain
// locked text.
void ManagerGridItem::SetLockedState() {
  const bool locked = PocklesManager::Instance->GetPockleLevel(_pockle->Id) == 0 || !IsTrainingOpen();
  PockleDisplay::Show(UnlockedContent, !locked);
  PockleDisplay::Show(LockedContent, locked);
  if (locked)
    LockedLabel->SetText(
        engine::Localization::Get(IsTrainingOpen() ? "ManagerBonus_Locked" : "ManagerBonus_Locked_FTUE"));
}

void ManagerGridItem::SetBonus() {
  PockleDisplay::SetBonus(BonusLabel, PocklesManager::Instance->GetPockleBonus(_pockle));
}

// Also refreshes the stored cost, which UpgradeManager later deducts. A promotion shows cards and
// price together: with 5 cards needed and a price text of 200, the label reads as a card sprite,
// then 5+200. At the highest level neither the promote nor the level icon shows.
void ManagerGridItem::SetUpgradeButton() {
  const auto pockles = PocklesManager::Instance;
  _cost = pockles->GetPockleUpgradeCost(_pockle);
  const std::string price = ShownCost(_cost.get());
  const bool isPromotion = pockles->IsNextLevelTierUp(_pockle->Id);
  const bool isMaxed = pockles->IsPockleAtMaxLevel(_pockle);
  PockleDisplay::Show(ButtonPromoteIcon, isPromotion && !isMaxed);
  PockleDisplay::Show(ButtonLevelIcon, !isPromotion && !isMaxed);
  if (isPromotion) {
    UpgradeCostTitle->SetText(engine::Localization::Get("PockleGridItem_PromoteButton"));
    UpgradeCost->SetText(engine::Format("<sprite name=\"cards\">{0}+<space=-6px>{1}",
                                        pockles->GetAmountCardsNeededForNextRank(_pockle->Id), price));
  } else {
    UpgradeCostTitle->SetText(engine::Localization::Get("PockleGridItem_UpgradeButton"));
    UpgradeCost->SetText(price);
  }
  // Being able to pay is not enough, as the button also waits for training to open. The
  // notification icons follow the same result.
  ManagerButton->Interactable = pockles->CanBuyNextLevel(_pockle->Id) && IsTrainingOpen();
  PockleDisplay::Show(ButtonNotificationIconsContainer, ManagerButton->Interactable);
}

// At the highest level the maxed content shows and the progress bar is left alone. A plain
// selection passes false, so the flash is kept for a real upgrade.
void ManagerGridItem::SetLevel(bool animate) {
  const auto pockles = PocklesManager::Instance;
  const bool isMaxed = pockles->IsPockleAtMaxLevel(_pockle);
  PockleDisplay::SetText(LevelLabel, PockleDisplay::LevelText(pockles->GetPockleLevel(_pockle->Id)));
  PockleDisplay::Show(MaxedContent, isMaxed);
  if (!LevelProgressBar || isMaxed) return;
  pockles->UpdatePockleTierProgressBar(LevelProgressBar, _pockle);
  if (animate) AnimateLevelBar();
}

// The colour goes out and back in two halves while the rocking lasts the whole time: a duration of
// 0.4 gives 0.2 seconds to the target colour, 0.2 back, and 0.4 of rocking.
void ManagerGridItem::AnimateLevelBar() {
  const float half = ColorTweenDuration / 2;
  engine::Sequence(this)
      .Then(engine::ColorTo(ProgressionBarFill, TargetColor, half))
      .Then(engine::ColorTo(ProgressionBarFill, OriginalColor, half));
  engine::PunchRotation(LevelProgressBar->Object(), RotPunch, ColorTweenDuration, RotVibrato, RotElasticity);
}

// The old number slides out to the right, and the new one in from the left, under a flash.
void ManagerGridItem::AnimateBonus() {
  using namespace engine;
  constexpr float Slide = 35;
  constexpr float SlideSeconds = 0.4f;
  constexpr float FadeSeconds = 0.32f;

  // An earlier run is finished first, so that the position read below is the label's resting place
  // and not a point halfway along the slide.
  _bonusSequence.Complete();
  for (const auto& particles : LevelUpParticles) particles->Play();
  SceneObject& label = BonusLabel->Object();
  const float restX = label.Position().X;
  const float start = BonusSequenceDelay;
  // With the default delay of 1, the old number starts out at 1.0 and has faded by 1.32, the text
  // swaps at 1.4, and the new number is in place by 1.8. The fade is shorter than the slide so
  // that the jump at the swap isn't seen.
  const float swap = start + SlideSeconds;
  _bonusSequence =
      Sequence(this)
          .At(start, RotateBy(BonusIcon->Object(), -360, BonusIconRotationDuration))
          .At(start, MoveXTo(label, restX + Slide, SlideSeconds).With(Ease::InBack))
          .At(start, FadeTo(BonusLabel, 0, FadeSeconds))
          .CallAt(swap, {this,
                         [this] {
                           SetBonus();
                           // The label stands 35 to the right of its rest by now. Moving it back
                           // by 70 puts it 35 to the left, from where the next slide brings it in.
                           BonusLabel->Object().SetPosition(BonusLabel->Object().Position() -
                                                            Vec3(2 * Slide, 0, 0));
                         }})
          .At(swap, MoveXTo(label, restX, SlideSeconds).With(Ease::OutBack))
          .At(swap, FadeTo(BonusLabel, 1, FadeSeconds))
          .At(start + 0.36f, FadeTo(BonusFXWhiteMask, 0.6f, 0.12f))
          .At(start + 0.48f, FadeTo(BonusFXWhiteMask, 0, 0.12f))
          .At(start + 0.3f, ScaleYTo(BonusFXWhiteMask->Object(), 1.05f, 0.15f).With(Ease::OutBack))
          .At(start + 0.45f, ScaleYTo(label, 1, 0.15f).With(Ease::InQuad));
}

void ManagerGridItem::SetSkillIcon() {
  _skill = ManagersSkillsManager::Instance->GetSkillForManager(_pockle);
  // Hidden until the new sprite is delivered, so the previous Pockle's icon doesn't stay on a
  // reused card.
  ManagerSkillIcon->Object().SetActive(false);
  if (!_skill) return;
  SpriteManager::Instance->GetSprite(_skill->GetSkillIconName(),
                                     {this, [this](const engine::Sprite& sprite) {
                                        ManagerSkillIcon->Sprite = sprite;
                                        // The skill is tested again because the card may have
                                        // turned to a Pockle without one before the sprite
                                        // arrives.
                                        ManagerSkillIcon->Object().SetActive(_skill != nullptr);
                                      }});
}

void ManagerGridItem::ShowSkillInfo() {
  if (!_skill) return;
  InfoBubbleManager::Instance->TriggerInfoBubble("SkillInfoBubble", _generatorName,
                                                 ManagerSkillIcon->Object(),
                                                 _skill->GetSkillShortDescription(), 0, 30);
}

// Run on each selection, and again by the delayed call that ShowSkillStatus sets up. The layout is
// rebuilt last, once the skill content has been shown or hidden.
void ManagerGridItem::SetManagerSkillStatus() {
  // The card is reused, so whatever it was waiting for may belong to another generator.
  CancelCalls();
  if (ManagerSkillTimer->IsRunning()) ManagerSkillTimer->StopTimer();
  const bool shown = _skill && TutorialGate::IsCompleted("08_ManagerSkills");
  SkillContent->SetActive(shown);
  if (shown) ShowSkillStatus();
  if (Layout) Layout->Rebuild();
}

// Picks one of three phases from the time since use. With a duration of 30 and a cooldown of 60,
// an elapsed time of 10 is in use, 40 is cooling down with 50 left, and 0 or 90 and above is
// ready. The skill must not be null, which SetManagerSkillStatus checks.
void ManagerGridItem::ShowSkillStatus() {
  _skill->InitializeSkill(_generatorName);
  const float elapsed = ManagersSkillsManager::Instance->GetCooldownElapsed(_generatorName);
  const float duration = _skill->GetDuration();
  const float untilReady = duration + _skill->GetCooldown() - elapsed;
  if (elapsed <= 0 || untilReady <= 0) {
    ShowSkillText("ManagerSkill_Ready");
  } else if (elapsed < duration) {
    ShowSkillText("ManagerSkill_InUse");
    // The extra second lands the next look past the end of the duration: at 10 of 30 it comes 21
    // seconds later, at about 31, and so finds the cooldown.
    CallAfter(duration + 1 - elapsed, &ManagerGridItem::SetManagerSkillStatus);
  } else {
    PockleDisplay::SetGrey(ManagerSkillIcon, true);
    ManagerSkillText->Object().SetActive(false);
    ManagerSkillTimer->Object().SetActive(true);
    ManagerSkillTimer->StartTimer(engine::ToInt64(untilReady),
                                  {this, [this] { ShowSkillText("ManagerSkill_Ready"); }});
  }
}

// Undoes what the cooldown branch sets, bringing back the colour and swapping the timer for the
// text. The timer's callback uses it too when the cooldown ends.
void ManagerGridItem::ShowSkillText(const std::string& key) {
  PockleDisplay::SetGrey(ManagerSkillIcon, false);
  ManagerSkillTimer->Object().SetActive(false);
  ManagerSkillText->Object().SetActive(true);
  ManagerSkillText->SetText(engine::Localization::Get(key));
}

}  // namespace moonmill
