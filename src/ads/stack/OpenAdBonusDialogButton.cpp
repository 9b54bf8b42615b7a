/*
 * Shows whether the stack has room or is full, and runs the countdown that ends the bonus. When
 * the countdown finishes, OnBonusTimerEnded makes GlimmetAdBonusManager remove the bonus, and that
 * manager's own events then refresh the button. A newly stacked video restarts the countdown from
 * the extended expiry.
 */
#include "ads/stack/OpenAdBonusDialogButton.h"

#include "ads/stack/GlimmetAdBonusManager.h"
#include "core/helpers/LogHelper.h"
#include "engine/tween/Tweens.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

void OpenAdBonusDialogButton::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("BonusTimer", BonusTimer);
  archive("ContentCanvasGroup", ContentCanvasGroup);
  archive("IdleContent", IdleContent);
  archive("MaxedContent", MaxedContent);
  archive("TweenDelay", TweenDelay);
  archive("TweenSpeed", TweenSpeed);
  archive.Action("ButtonBehavior", &OpenAdBonusDialogButton::ButtonBehavior);
}

void OpenAdBonusDialogButton::StartLoading() {
  using Self = OpenAdBonusDialogButton;
  GlimmetAdBonusManager::OnSystemNowActiveForInteraction.Add(this, &Self::FadeIn);
  GlimmetAdBonusManager::OnSystemNowActiveForInteraction.Add(this, &Self::Refresh);
  GlimmetAdBonusManager::OnAdBonusRemove.Add(this, &Self::Refresh);
  GlimmetAdBonusManager::OnStackReset.Add(this, &Self::Refresh);
  AdBonusManager::OnAdStacked.Add(this, &Self::Refresh);
  // The expiry is saved before OnAdStacked is raised, so the countdown reads the new time.
  AdBonusManager::OnAdStacked.Add(this, &Self::StartCountdown);

  // Stays invisible until the activation event runs FadeIn.
  if (ContentCanvasGroup && !GlimmetAdBonusManager::Current()->IsActiveForUserInteraction())
    ContentCanvasGroup->SetAlpha(0);
  Refresh();
  StartCountdown();
  FinishedLoading(true);
}

void OpenAdBonusDialogButton::ButtonBehavior() {
  // Presses in another game state are ignored.
  if (GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP) return;
  const auto bonus = GlimmetAdBonusManager::Current();
  if (bonus->IsActiveForUserInteraction()) bonus->ShowDialog();
}

void OpenAdBonusDialogButton::Refresh() {
  const auto bonus = GlimmetAdBonusManager::Current();
  // Before activation both contents are off; afterwards exactly one is on.
  IdleContent->SetActive(bonus->IsActiveForUserInteraction() && bonus->CanWatchMoreAds());
  MaxedContent->SetActive(bonus->IsActiveForUserInteraction() && !bonus->CanWatchMoreAds());
}

void OpenAdBonusDialogButton::StartCountdown() {
  if (!BonusTimer) return LogHelper::LogWarning("Unable to set the bonus timer. Null inspector reference");
  // An expiry already passed gives a negative time, which starts the countdown at 0.
  const int64_t seconds = std::max<int64_t>(AdBonusManager::Instance->GetBonusTimeRemaining(), 0);
  BonusTimer->StartTimer(seconds, {this, &OpenAdBonusDialogButton::CountdownEnded});
}

void OpenAdBonusDialogButton::CountdownEnded() {
  if (BonusTimer->TimeLabel) BonusTimer->TimeLabel->SetText("");
  OnBonusTimerEnded.Raise();
}

void OpenAdBonusDialogButton::FadeIn() {
  if (!ContentCanvasGroup)
    return LogHelper::LogWarning("Unable to schedule fade effect. Null references in inspector");
  // With the default values the fade starts after 0.3 seconds and is complete at 1.4.
  engine::FadeTo(ContentCanvasGroup, 1, TweenSpeed).After(TweenDelay);
}

}  // namespace moonmill
