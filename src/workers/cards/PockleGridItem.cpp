/*
 * Shows a Pockle with its current and next bonus, and raises its level for a watched video or for
 * the upgrade currency. Both routes meet in GrowPockle, which changes the level, and ShowUpgrade,
 * which presents it. The video route waits for RewardedVideoClosed, carrying the potions to spend
 * in a field meanwhile. InitializePockleGridItem must come first, since the drawing methods read
 * the stored Pockle directly.
 */
#include "workers/cards/PockleGridItem.h"

#include "ads/GlimmetAdsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "core/widgets/ShownAmount.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/player/PlayerEvents.h"
#include "engine/ui/Localization.h"
#include "shell/audio/AudioManager.h"
#include "tutorials/highlights/TutorialHightlightItemGenerator.h"
#include "workers/PockleDisplay.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void PockleGridItem::Fields(engine::Archive& archive) {
  archive("PockleGridItemAnimator", PockleGridItemAnimator);
  archive("Tutorials", Tutorials);
  archive("PockleLevel", PockleLevel);
  archive("RarityBackground", RarityBackground);
  archive("PockleIcon", PockleIcon);
  archive("LockedContent", LockedContent);
  archive("UnlockedContent", UnlockedContent);
  archive("CurrentBonus", CurrentBonus);
  archive("NextBonus", NextBonus);
  archive("NameLabel", NameLabel);
  archive("UpgradePockleButton", UpgradePockleButton);
  archive("UpgradeCost", UpgradeCost);
  archive.Action("LevelUpWithAd", &PockleGridItem::LevelUpWithAd);
  archive.Action("OnLevelUp", &PockleGridItem::OnLevelUp);
  archive.Action("ChangeFirstValue", &PockleGridItem::ChangeFirstValue);
  archive.Action("ChangeSecondValue", &PockleGridItem::ChangeSecondValue);
}

void PockleGridItem::OnEnable() {
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, &PockleGridItem::CurrencyChanged);
  PanelsEvents::OnBack.Add(this, &PockleGridItem::ResetAnimations);
}

void PockleGridItem::OnDisable() {
  PlayerEvents::OnCurrencyBalanceChanged.RemoveAll(this);
  PanelsEvents::OnBack.RemoveAll(this);
}

void PockleGridItem::InitializePockleGridItem(const PocklePtr& pockle) {
  _pockle = pockle;
  for (const auto& highlight : Tutorials) highlight->InitializeTutorialHighlight(pockle->Id);
  SetLevel();
  PockleDisplay::LoadSprite(PockleIcon, engine::Format("item_icon_{0}", pockle->Id));
  PockleDisplay::LoadSprite(RarityBackground, engine::Format("pockles_frame_{0}", pockle->Rarity));
  ChangeFirstValue();
  ChangeSecondValue();
  NameLabel->SetText(engine::Localization::Get(pockle->Id));
  SetUpgradeButton();
}

// False before a Pockle is set as well as at the highest level, so the level-up methods can call
// it without a null test of their own.
bool PockleGridItem::CanGrow() const {
  return _pockle && !PocklesManager::Instance->IsPockleAtMaxLevel(_pockle);
}

void PockleGridItem::LevelUpWithAd() {
  if (!CanGrow()) return;
  // A player free of ads takes the same path as a finished video, with no potions to spend.
  if (GlimmetPlayerManager::Instance->IsPlayerFreeOfAds()) {
    _potionsToSpend = 0;
    RewardedVideoClosed(true);
    return;
  }
  // Subscribed before the video is shown, so that its result can't be missed. The potions are
  // fixed now, from the price of the level being offered.
  AdsManager::OnRewardedVideoClosed.Add(this, &PockleGridItem::RewardedVideoClosed);
  _potionsToSpend = PocklesManager::Instance->GetPockleUpgradeCost(_pockle)->Amount;
  AdsManager::Instance->ShowRewardedVideo("upgrade_pockle");
}

void PockleGridItem::RewardedVideoClosed(bool rewarded) {
  // Removed whatever the outcome. The event isn't tied to this card's video, so a handler left
  // behind would grant a level for the next one watched.
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
  // The level is checked again because it may have reached the highest while the video played.
  if (!rewarded || !CanGrow()) return;
  // The potions and the level change together, so that no save can hold one without the other. Only what
  // the player sees waits.
  AdsManager::Instance.As<GlimmetAdsManager>()->SpendPockleAdsPotions(std::exchange(_potionsToSpend, 0));
  GrowPockle();
  CallAfter(0.15, &PockleGridItem::ShowUpgrade);
}

void PockleGridItem::OnLevelUp() {
  // The cost is filled in by SetUpgradeButton, and only if the card has an upgrade button. Without
  // one it stays null and this does nothing.
  if (!CanGrow() || !_cost || !_cost->HasEnough()) return;
  // A copy, since the change of balance replaces the shown price.
  CurrencyCost(*_cost).DeductCost("pockle_upgrade", true);
  DoUpgradePockle();
}

void PockleGridItem::DoUpgradePockle() {
  if (GrowPockle()) ShowUpgrade();
}

bool PockleGridItem::GrowPockle() {
  if (!CanGrow()) return false;
  PocklesManager::Instance->LevelUpPockle(_pockle->Id, true, "ad");
  return true;
}

// Leaves the two bonus labels alone, since ChangeFirstValue and ChangeSecondValue redraw them at
// their own moments in the clip.
void PockleGridItem::ShowUpgrade() {
  SetUpgradeButton();
  SetLevel();
  PockleGridItemAnimator->Play("PockleUpgraded");
  AudioManager::Instance->Play("upgrade_generator_02");
}

void PockleGridItem::CurrencyChanged(const std::string& key, int32_t /*delta*/) {
  if (_pockle && key == CurrencyKeys::Upgrade) SetUpgradeButton();
}

void PockleGridItem::ResetAnimations() {
  if (PockleGridItemAnimator->HasClip()) PockleGridItemAnimator->SetTrigger("ResetAnimations");
}

// Level 0 means the Pockle is still locked, and has a text of its own with no number in it.
void PockleGridItem::SetLevel() {
  const int32_t level = PocklesManager::Instance->GetPockleLevel(_pockle->Id);
  PockleLevel->SetText(level == 0 ? engine::Localization::Get("PockleGridItem_Level0")
                                  : engine::Localization::Format("PockleGridItem_Level", level));
  PockleDisplay::Show(LockedContent, level == 0);
  PockleDisplay::Show(UnlockedContent, level > 0);
}

// Keeps the cost for OnLevelUp as well as showing it, so the price charged is the one on the
// button.
void PockleGridItem::SetUpgradeButton() {
  if (!UpgradePockleButton) return;
  _cost = PocklesManager::Instance->GetPockleUpgradeCost(_pockle);
  UpgradePockleButton->Interactable = PocklesManager::Instance->CanUpgradePockle(_pockle);
  UpgradeCost->SetText(ShownCost(_cost.get()));
}

// Works from the level at the time of the call: at level 4, 0 levels ahead shows the bonus for 4,
// and 1 shows the bonus for 5.
void PockleGridItem::ShowBonus(engine::Ref<engine::Label> label, int32_t levelsAhead) {
  const auto pockles = PocklesManager::Instance;
  const double bonus =
      pockles->GetPockleBonusForLevel(_pockle, pockles->GetPockleLevel(_pockle->Id) + levelsAhead);
  label->SetText("x" + ShownNumber(bonus));
}

}  // namespace moonmill
