/*
 * Plays the pedlar's visit in answer to the manager's events. A ready offer starts the timer and,
 * after a delay, the appearance; an event within the skeleton's animation then unlocks the button
 * and announces the arrival. Hiding locks the button and plays the way out, with a flying reward
 * if the offer was taken. Visibility is worked out anew from the visit, the game state and the
 * bonus's result.
 */
#include "ads/adhoc/AdhocAdAnimation.h"

#include "ads/adhoc/AdhocAdManager.h"
#include "core/panels/PanelsEvents.h"
#include "factory/effects/FlyingResourceHandler.h"
#include "progression/TutorialGate.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

void AdhocAdAnimation::Fields(engine::Archive& archive) {
  archive("SpiderButton", SpiderButton);
  archive("SpiderTimer", SpiderTimer);
  archive("SpiderAnimationPoints", SpiderAnimationPoints);
  archive("SpiderPointsAnimationParticles", SpiderPointsAnimationParticles);
  archive("SpiderPointsAnimationContainer", SpiderPointsAnimationContainer);
  archive("SpiderPointsAnimationResourceOrigin", SpiderPointsAnimationResourceOrigin);
  archive("Tag", Tag);
  archive("AppearDelay", AppearDelay);
}

void AdhocAdAnimation::OnEnable() {
  AdhocAdManager::OnAdhocAdReadyToBeShown.Add(this, &AdhocAdAnimation::Enter);
  AdhocAdManager::OnAdhocAdReadyToBeHidden.Add(this, &AdhocAdAnimation::Exit);
  GameStateManager::OnGameStateChanged.Add(this, &AdhocAdAnimation::UpdateVisibility);
  SpiderAnimationPoints->OnEvent.Add(this, &AdhocAdAnimation::HandleEvent);
}

void AdhocAdAnimation::OnDisable() {
  AdhocAdManager::OnAdhocAdReadyToBeShown.RemoveAll(this);
  AdhocAdManager::OnAdhocAdReadyToBeHidden.RemoveAll(this);
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  // The skeleton may already be gone when this is disabled, unlike the static events above.
  if (SpiderAnimationPoints) SpiderAnimationPoints->OnEvent.RemoveAll(this);
}

void AdhocAdAnimation::Enter() {
  // An offer shown before the ads tutorial is completed starts no timer here.
  if (TutorialGate::IsCompleted(TutorialGate::Ads))
    SpiderTimer->StartTimer(engine::ToInt64(AdhocAdManager::Instance->AdHocStayTime()));
  SpiderAnimationPoints->Object().SetActive(true);
  SpiderPointsAnimationParticles->SetActive(true);
  CallAfter(AppearDelay, &AdhocAdAnimation::AppearAnimation);
}

void AdhocAdAnimation::AppearAnimation() {
  _isSpiderAnimationOn = true;
  // The flag must be set first, since it is one of the three conditions checked here.
  UpdateVisibility();
  SpiderAnimationPoints->SetAnimation("appear", true);
  SpiderAnimationPoints->QueueAnimation("idle", true);
}

void AdhocAdAnimation::HandleEvent(const std::string& name) {
  if (name != "ftue_highlight") return;
  // Listeners hear of the arrival before the button unlocks.
  AdhocAdManager::OnAdhocAdShown.Raise();
  SetTappable(true);
}

void AdhocAdAnimation::Exit(bool watchedAd) {
  // An offer may end within AppearDelay; the late call would then bring the pedlar back after his
  // exit.
  CancelCalls(&AdhocAdAnimation::AppearAnimation);
  SetTappable(false);
  _isSpiderAnimationOn = false;
  // Clearing the flag hides nothing by itself. The container is checked again when this animation
  // ends, so the exit can be seen, unless a change of game state hides it sooner.
  SpiderAnimationPoints->SetAnimation(watchedAd ? "disappear_without_bottle" : "disappear_with_bottle", false,
                                      {this, &AdhocAdAnimation::UpdateVisibility});
  if (watchedAd) {
    FlyingResourceHandler::Instance->Run(AdhocAdManager::Instance->TryGetCurrentAdBonusResult(),
                                         SpiderPointsAnimationResourceOrigin);
    PanelsEvents::Back(0);
  }
  SpiderPointsAnimationParticles->SetActive(false);
}

void AdhocAdAnimation::SetTappable(bool tappable) {
  SpiderButton->Interactable = tappable;
  if (Tag) Tag->SetActive(tappable);
}

void AdhocAdAnimation::UpdateVisibility() {
  SpiderPointsAnimationContainer->SetActive(
      _isSpiderAnimationOn && GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP &&
      AdhocAdManager::Instance->TryGetCurrentAdBonusResult() == "points");
}

}  // namespace moonmill
