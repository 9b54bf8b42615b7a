/*
 * Draws a Pockle's icon for one generator: frame, skeleton, level, cards, bonus, and a border if
 * it works there. InitializePockleIcon stores the Pockle, generator and lock state, then draws
 * everything from them. The event handlers afterwards redraw only the parts that an event affects,
 * except for an earned card, which redraws the whole icon. Many widgets are optional, so the same
 * class serves icons with different contents.
 */
#include "workers/cards/PockleIconGridItem.h"

#include "engine/ui/Localization.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "workers/PockleDisplay.h"
#include "workers/PocklesManager.h"
#include "workers/cards/ManagerSelection.h"

namespace moonmill {

void PockleIconGridItem::Fields(engine::Archive& archive) {
  archive("PockleRarity", PockleRarity);
  archive("PockleSkeleton", PockleSkeleton);
  archive("PockleLevel", PockleLevel);
  archive("PockleLevelProgressBar", PockleLevelProgressBar);
  archive("MaxedFill", MaxedFill);
  archive("CardsAmount", CardsAmount);
  archive("CardsAmountProgressBar", CardsAmountProgressBar);
  archive("BackgroundMaxed", BackgroundMaxed);
  archive("BonusLabel", BonusLabel);
  archive("EquippedBorder", EquippedBorder);
  archive("LockedContent", LockedContent);
  archive("UnlockedContent", UnlockedContent);
  archive("NotificationHandler", NotificationHandler);
  archive.Action("SelectPockle", &PockleIconGridItem::SelectPockle);
}

void PockleIconGridItem::OnEnable() {
  PocklesManager::OnPockleLevelUp.Add(this, &PockleIconGridItem::PockleLeveledUp);
  PocklesManager::OnPockleRankUp.Add(this, &PockleIconGridItem::PockleRankedUp);
  PocklesManager::OnPockleChanged.Add(this, &PockleIconGridItem::PockleChanged);
  PocklesManager::OnPockleEarned.Add(this, &PockleIconGridItem::PockleEarned);
  // Changes made while the icon was disabled weren't heard, so the border is checked again. Before
  // a Pockle is set it is simply hidden.
  SetEquipped();
}

void PockleIconGridItem::OnDisable() {
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  PocklesManager::OnPockleRankUp.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
  PocklesManager::OnPockleEarned.RemoveAll(this);
}

// The lock state is worked out before SetSkeleton, which takes its material and animation from it.
// The generator must be stored before SetEquipped compares against it.
void PockleIconGridItem::InitializePockleIcon(const PocklePtr& pockle, const std::string& generatorName) {
  _pockle = pockle;
  _generatorName = generatorName;
  _isLocked = PocklesManager::Instance->GetPockleLevel(pockle->Id) == 0;
  PockleDisplay::Show(LockedContent, _isLocked);
  PockleDisplay::Show(UnlockedContent, !_isLocked);
  SetPockleLevel();
  PockleDisplay::LoadSprite(PockleRarity, engine::Format("manager_frame_{0}", pockle->Rarity));
  SetSkeleton();
  SetCardsAmount();
  SetBonus();
  SetEquipped();
  if (NotificationHandler) NotificationHandler->Initialize(pockle->Id, generatorName);
}

bool PockleIconGridItem::IsWorking() const {
  return _pockle && PocklesManager::Instance->GetPockleInGenerator(_generatorName) == _pockle->Id;
}

// A locked Pockle can't be chosen. Tapping the one already at work changes nothing on the
// generator, so the strips are asked to close directly.
void PockleIconGridItem::SelectPockle() {
  if (_isLocked) return;
  if (IsWorking()) {
    ManagerSelection::OnCloseManagerSelection.Raise();
  } else {
    PocklesManager::Instance->ChangePockleSelected(_generatorName, GetPockleId());
  }
}

void PockleIconGridItem::SetPockleLevel() {
  if (!_pockle) return;
  PockleDisplay::SetText(PockleLevel,
                         PockleDisplay::LevelText(PocklesManager::Instance->GetPockleLevel(_pockle->Id)));
  if (!PockleLevelProgressBar) return;
  // The bar has to be updated before its fill is read on the next line, or MaxedFill would follow
  // the old level.
  PocklesManager::Instance->UpdatePockleTierProgressBar(PockleLevelProgressBar, _pockle);
  PockleDisplay::Show(MaxedFill, PockleLevelProgressBar->BarFill->NormalizedValue() >= 1);
}

void PockleIconGridItem::SetSkeleton() {
  if (!PockleSkeleton) return;
  engine::Vec3 scale = PockleSkeleton->Object().Scale();
  // Only the sign changes, so the icon keeps its size and repeated calls don't flip it back: a
  // scale of 0.8 or -0.8 becomes 0.8 for a left-oriented Pockle and -0.8 otherwise.
  scale.X =
      std::copysign(scale.X, GlimmetGeneratorManager::Current()->IsLeftOriented(_pockle->Id) ? 1.0f : -1.0f);
  PockleSkeleton->Object().SetScale(scale);
  PockleSkeleton->Material = engine::Material(_isLocked ? "UI-Grayscale" : "SpineUI");
  // The data must be set before the animation and the rank, both of which are skipped when there
  // is none. A locked Pockle gets no idle animation.
  PockleSkeleton->SetData(PocklesManager::Instance->GetPockleSkeleton(_pockle->Id));
  if (!_isLocked && PockleSkeleton->Data()) PockleSkeleton->SetAnimation("idle", true);
  SetPockleRank();
}

void PockleIconGridItem::SetPockleRank() {
  if (_pockle && PockleSkeleton && PockleSkeleton->Data())
    PocklesManager::Instance->SetPockleRank(PockleSkeleton, _pockle->Id);
}

// Needing no cards means the last rank, shown as the maximum. Otherwise 7 held of 5 needed reads
// 7/5, and the maxed background shows only on icons with a card bar. Icons without the bar put a
// card sprite in the text instead.
void PockleIconGridItem::SetCardsAmount() {
  if (!_pockle || !CardsAmount) return;
  const int32_t held = PocklesManager::Instance->GetAmountCards(_pockle->Id);
  const int32_t needed = PocklesManager::Instance->GetAmountCardsNeededForNextRank(_pockle->Id);
  PockleDisplay::Show(BackgroundMaxed, needed <= 0 || (CardsAmountProgressBar && held >= needed));
  if (needed <= 0) {
    CardsAmount->SetText(engine::Localization::Get("AmountCards_Max"));
  } else if (CardsAmountProgressBar) {
    CardsAmount->SetText(engine::Format("{0}/{1}", held, needed));
    CardsAmountProgressBar->UpdateValues(held, needed, false, true);
  } else {
    CardsAmount->SetText(engine::Format("<sprite name=\"cards\"> {0}/{1}", held, needed));
  }
}

void PockleIconGridItem::SetBonus() {
  PockleDisplay::SetBonus(BonusLabel, PocklesManager::Instance->GetPockleBonus(_pockle));
}

void PockleIconGridItem::SetEquipped() { PockleDisplay::Show(EquippedBorder, IsWorking()); }

// The card bar also decides whether the level-up is acted out: icons without it just update their
// texts and rank. The idle loop is queued behind the one-off clip so that the Pockle doesn't stop
// on its last frame.
void PockleIconGridItem::PockleLeveledUp(const std::string& pockleId) {
  if (pockleId != GetPockleId()) return;
  SetPockleLevel();
  SetBonus();
  SetPockleRank();
  if (!CardsAmountProgressBar || !PockleSkeleton || !PockleSkeleton->Data()) return;
  PockleSkeleton->SetAnimation("rankup");
  PockleSkeleton->QueueAnimation("idle", true);
}

// A promotion consumes cards and changes the number needed, so the count is redrawn on this event
// and not on a plain level-up.
void PockleIconGridItem::PockleRankedUp(const std::string& pockleId) {
  if (pockleId == GetPockleId()) SetCardsAmount();
}

// A card that arrives while the icon shows may unlock the Pockle, and adds to its cards.
void PockleIconGridItem::PockleEarned(const std::string& pockleId) {
  // A full redraw, because unlocking also changes the lock state, the material and the animation.
  if (_pockle && pockleId == _pockle->Id) InitializePockleIcon(_pockle, _generatorName);
}

// The Pockle's id is ignored on purpose: every icon of the generator checks itself, so the old
// choice loses its border as the new one gains it.
void PockleIconGridItem::PockleChanged(const std::string& generatorName, const std::string& /*pockleId*/) {
  if (generatorName == _generatorName) SetEquipped();
}

}  // namespace moonmill
