/*
 * Decides when to ask the player for a rating. Entering the WORKSHOP after a map reveal, or
 * closing the reveal that follows one Pockle's unlock, queues TryShowRateUs for a moment when no
 * panel is showing. Only then are the prerequisites and NeedToRate checked, so a queued try may
 * still show nothing. A successful one records the time and the count before it opens the panel.
 */
#include "shell/rating/GlimmetRateUsManager.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/TimeHelper.h"
#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/player/PlayerManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/rating/RateUsDialog.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

int GlimmetRateUsManager::TimesShowed() {
  return PlayerManager::Instance->GetCounter(RATE_POPUP_TIMES_SHOWN);
}

void GlimmetRateUsManager::IncreaseTimesShowed() {
  PlayerManager::Instance->SetCounter(RATE_POPUP_TIMES_SHOWN, 1, GameModeManager::CurrentGameMode(), true);
}

void GlimmetRateUsManager::SetRateStatus(int newRateStatus) {
  // Other statuses send no event from here.
  if (newRateStatus == RateUsConstants::RATED) TrackRateUsResult("rate");
}

void GlimmetRateUsManager::TryShowRateUs() {
  // The model is tested first because the next operand dereferences it.
  // RateUsManager::StartLoading leaves it unloaded when no rating was needed at that time.
  if (!RateUsModel() || !PrerequisiteHelper::CheckPrerequisites(RateUsModel()->ShowPrereqs) || !NeedToRate())
    return;
  // Written only once all checks have passed, so a refused try leaves the timer and the counter as
  // they were.
  PlayerManager::Instance->SetTimer(RATE_POPUP_LAST_SHOWN, TimeHelper::GetTimeInServer());
  IncreaseTimesShowed();
  ShowRateUsPanel();
}

void GlimmetRateUsManager::OnEnable() {
  RateUsManager::OnEnable();
  // Once set, the flag is not cleared in this class, so each later entry to the floor can queue a
  // try.
  ShowMapAnimationSequence::OnMapRevealSequenceComplete.Add(this, [this] { _shouldShowInWorkshop = true; });
  GameStateManager::OnGameStateChanged.Add(this, &GlimmetRateUsManager::GameStateChanged);
  PocklesManager::OnPockleUnlocked.Add(this, &GlimmetRateUsManager::PockleUnlocked);
}

void GlimmetRateUsManager::OnDisable() {
  ShowMapAnimationSequence::OnMapRevealSequenceComplete.RemoveAll(this);
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  PocklesManager::OnPockleUnlocked.RemoveAll(this);
}

void GlimmetRateUsManager::GameStateChanged(GameState state) {
  if (state != GameState::WORKSHOP || !_shouldShowInWorkshop) return;
  // The tutorial matters only for the first showing: with a count of 1 or more it is no longer
  // consulted.
  if (TimesShowed() > 0 || TutorialsManager::Instance->IsCompleted("06_MapAppointments")) QueueTry(0);
}

void GlimmetRateUsManager::PockleUnlocked(const std::string& pockleId) {
  // Listens for the closing only after this unlock, so other reveals do not lead to a rating
  // request.
  if (pockleId == "pockle_9")
    GlimmetRevealPanel::OnRevealClosed.Add(this, &GlimmetRateUsManager::RevealClosed);
}

void GlimmetRateUsManager::RevealClosed() {
  // Makes the listener fire once; otherwise each later reveal would queue another try.
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  QueueTry(-100);
}

void GlimmetRateUsManager::QueueTry(int priority) {
  // The callback is bound to this object and runs later, so conditions can change between queueing
  // and showing.
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, &GlimmetRateUsManager::TryShowRateUs},
                                                         priority);
}

}  // namespace moonmill
