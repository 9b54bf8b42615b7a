/*
 * Opens a box card by card, with `_currentIndex` telling which step a tap leads to. The first
 * Appear counts the cards, picks the box's look and shows it closed; later ones open a card. While
 * the flash covers the screen, SetUpCard fills in the texts and either the skill panel or the
 * progress bar. ShowCard then starts the bar's count, from the numbers that SetUpProgress left in
 * `_progress`.
 */
#include "shop/boxes/MultiplePocklesLootboxSpineAnimation.h"

#include "core/layout/LayoutGroup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "shell/audio/AudioManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void MultiplePocklesLootboxSpineAnimation::Fields(engine::Archive& archive) {
  PockleCardSpineAnimation::Fields(archive);
  archive("PockleInfoContainer", PockleInfoContainer);
  archive("PockleAmountLabelContainer", PockleAmountLabelContainer);
  archive("AmountPulledLabel", AmountPulledLabel);
  archive("InfoContainerCanvasGroup", InfoContainerCanvasGroup);
  archive("SkillAndGlimmetInfoContainer", SkillAndGlimmetInfoContainer);
  archive("PockleProgressionContainer", PockleProgressionContainer);
  archive("PockleProgressBar", PockleProgressBar);
  archive("PockleProgressBarComplete", PockleProgressBarComplete);
  archive("PullsLeftContainer", PullsLeftContainer);
  archive("PullsLeftLabel", PullsLeftLabel);
  archive("BoxLooks", BoxLooks);
  archive("TapToContinueOnRegularReveal", TapToContinueOnRegularReveal);
  archive("ProgressionBarUpdateDelay", ProgressionBarUpdateDelay);
}

void MultiplePocklesLootboxSpineAnimation::OnEnable() {
  PockleProgressBar->BarFill->OnValueChanged.Add(
      this, &MultiplePocklesLootboxSpineAnimation::RefreshCompleteMarker);
}

void MultiplePocklesLootboxSpineAnimation::OnDisable() {
  // Unlike OnEnable, this tolerates an empty reference to the bar.
  if (PockleProgressBar) PockleProgressBar->BarFill->OnValueChanged.RemoveAll(this);
}

void MultiplePocklesLootboxSpineAnimation::Appear() {
  if (_currentIndex > 0) return OpenNextCard();
  _pocklesPulled = 0;
  _lastIndex = Cards().GetEntriesAmount();
  ChooseBoxLook();
  ShowClosedBox();
}

void MultiplePocklesLootboxSpineAnimation::ChooseBoxLook() {
  if (BoxLooks.empty()) return;
  // Starting from 1 keeps the index below valid when the box is empty or none of its Pockles is
  // known.
  int best = 1;
  for (int index = 0; index < _lastIndex; ++index) {
    if (const auto pockle = PocklesManager::Instance->GetPockleModel(Cards().GetPockleId(index)))
      best = std::max(best, pockle->Rarity);
  }
  // A rarity beyond the list takes the last look: with three looks, rarity 5 gives index min(5, 3)
  // - 1 = 2.
  LootboxAnimation->SetData(BoxLooks[std::min<size_t>(best, BoxLooks.size()) - 1]);
}

void MultiplePocklesLootboxSpineAnimation::OpenNextCard() {
  const bool isNew = IsCardNew();
  AudioManager::Instance->Play("lootbox_open");
  // The first card comes out of the covered box. Later ones start without the cover, and must wait
  // for the previous card to leave before the skeleton plays again. The wait for a tap runs from
  // here in both cases, so it includes that departure.
  if (_currentIndex == 1) {
    PlayThenLoop(isNew ? "open_box" : "open_box_repeated_manager", "idle_nocover");
  } else {
    ReleaseCard({this, [this, isNew] {
                   PlayThenLoop(isNew ? "open_box_nocover" : "open_box_repeated_manager_2", "idle_nocover");
                 }});
  }
  ReadyAfter(isNew ? TapToContinueOnUnlockPockle : TapToContinueOnRegularReveal);
}

void MultiplePocklesLootboxSpineAnimation::ScreenTaped() {
  // With three cards the closed box sets the index to 1, and each "item_appear" adds one. Taps at
  // 1, 2 and 3 open a card, and the tap at 4 ends the box. An empty box ends at its first tap,
  // since 1 > 0.
  if (_currentIndex <= _lastIndex) return Appear();
  OnComplete();
}

void MultiplePocklesLootboxSpineAnimation::OnComplete() {
  _countUp.Kill();
  PullsLeftContainer->SetActive(false);
  PockleCardSpineAnimation::OnComplete();
}

void MultiplePocklesLootboxSpineAnimation::SetUpCard() {
  PockleCardSpineAnimation::SetUpCard();
  const int32_t granted = Cards().GetPockleAmountGraned(CardIndex());
  PockleAmountLabelContainer->SetActive(granted > 1);
  AmountPulledLabel->SetText(engine::Format("x{0}", granted));

  // A running total, so this method must run once per card. For grants of 4, 1 and 5 out of 10 the
  // label reads 6, then 5, and is hidden for the last card.
  _pocklesPulled = engine::AddClamped(_pocklesPulled, granted);
  PullsLeftContainer->SetActive(_currentIndex < _lastIndex);
  PullsLeftLabel->SetText(std::to_string(Cards().GetTotalAmountToPull() - _pocklesPulled));

  const bool isNew = IsCardNew();
  SkillAndGlimmetInfoContainer->SetActive(isNew);
  PockleProgressionContainer->SetActive(!isNew);
  if (isNew) {
    ShowBonusAndSkill();
  } else {
    SetUpProgress();
  }
}

void MultiplePocklesLootboxSpineAnimation::SetUpProgress() {
  // With the default times the count ends two seconds after the card is shown, while the
  // two-second wait for a tap began earlier. A tap can therefore cut in, and the old count would
  // write over this card's label.
  _countUp.Kill();
  const std::string& id = Cards().GetPockleId(CardIndex());
  const PocklesManager& pockles = *PocklesManager::Instance;
  _progress.Held = pockles.GetAmountCards(id);
  // The amount held is taken to include this grant already: 12 held after a grant of 5 counts up
  // from 7. The floor of 0 covers a grant larger than the amount held.
  _progress.Before = std::max(_progress.Held - Cards().GetPockleAmountGraned(CardIndex()), 0);
  // An unknown Pockle gets -1, which AtLastRank treats like a last rank, so the bar shows full.
  _progress.Needed = pockles.GetPockleModel(id) ? pockles.GetAmountCardsNeededForNextRank(id) : -1;

  if (_progress.AtLastRank()) {
    PockleProgressBar->UpdateValues(1, 1);
    PockleProgressBar->SetLabelValue(engine::Localization::Get("AmountCards_Max"));
  } else {
    PockleProgressBar->UpdateValues(_progress.Before, _progress.Needed);
    ShowCardCount(_progress.Before);
  }
  RefreshCompleteMarker();
}

void MultiplePocklesLootboxSpineAnimation::ShowCard(bool isNew) {
  PockleCardSpineAnimation::ShowCard(isNew);
  for (const auto& container : {PockleInfoContainer, SkillAndGlimmetInfoContainer}) {
    if (const auto layout = container->Get<LayoutGroup>()) layout->Rebuild();
  }
  // SetUpProgress does not run for a new card, so `_progress` may still hold the numbers of an
  // earlier one.
  if (isNew || _progress.AtLastRank()) return;

  PockleProgressBar->UpdateValues(_progress.Held, _progress.Needed, true, true, ProgressionBarUpdateDelay);
  _countUp = engine::TweenValue(this, static_cast<double>(_progress.Before), _progress.Held, 1,
                                [this](double cards) { ShowCardCount(engine::ToInt32(std::round(cards))); })
                 .After(ProgressionBarUpdateDelay);
}

void MultiplePocklesLootboxSpineAnimation::ShowCardCount(int32_t cards) {
  PockleProgressBar->SetLabelValue(engine::Format("{0}/{1}", cards, _progress.Needed));
}

void MultiplePocklesLootboxSpineAnimation::RefreshCompleteMarker() {
  PockleProgressBarComplete->SetActive(PockleProgressBar->BarFill->NormalizedValue() >= 1);
}

}  // namespace moonmill
