/*
 * Keeps an animation and two particle groups in step with the state of the ad bonus. Each event
 * leads to `Refresh`, which works out the state anew instead of trusting the event, and acts only
 * if it differs from the last one.
 */
#include "ads/stack/AdBonusAnimation.h"

#include "ads/stack/GlimmetAdBonusManager.h"
#include "core/helpers/LogHelper.h"

namespace moonmill {

void AdBonusAnimation::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("Animation", Animation);
  archive("ParticlesForActiveBonus", ParticlesForActiveBonus);
  archive("ParticlesForInactiveBonus", ParticlesForInactiveBonus);
}

void AdBonusAnimation::StartLoading() {
  GlimmetAdBonusManager::OnAdBonusRemove.Add(this, &AdBonusAnimation::Refresh);
  GlimmetAdBonusManager::OnSystemNowActiveForInteraction.Add(this, &AdBonusAnimation::Refresh);
  AdBonusManager::OnAdStacked.Add(this, &AdBonusAnimation::Refresh);
  // Events report only changes, so the state at load time is applied here, once the subscriptions
  // are in place.
  Refresh();
  FinishedLoading(true);
}

AdBonusAnimation::AnimationState AdBonusAnimation::Evaluate() {
  const auto bonus = GlimmetAdBonusManager::Current();
  // The order matters: a bonus closed to the player is out of the scene whatever else holds, and
  // the watch limit counts only for an active bonus.
  if (!bonus->IsActiveForUserInteraction()) return AnimationState::OUTOFSCENE;
  if (!bonus->IsAdBonusActive()) return AnimationState::DISABLE;
  return bonus->CanWatchMoreAds() ? AnimationState::IDLE : AnimationState::MAXED;
}

void AdBonusAnimation::Refresh() {
  using enum AnimationState;
  const AnimationState state = Evaluate();
  const AnimationState previous = std::exchange(_currentAnimationState, state);
  // Without this, each stacked ad would queue the same animation again.
  if (state == previous) return;

  Animation->Object().SetActive(state != OUTOFSCENE);
  if (state == DISABLE) {
    // Only the step from out of the scene to disabled plays the entrance; the disabled animation
    // is queued behind it.
    if (previous == OUTOFSCENE) Animation->SetAnimation("appear", true);
    Animation->QueueAnimation("disabled", true);
  } else if (state != OUTOFSCENE) {
    Animation->QueueAnimation(state == IDLE ? "idle" : "maxed", true);
  }
  // Out of the scene neither condition holds, so both groups fade out.
  FadeParticles(ParticlesForActiveBonus, state == IDLE || state == MAXED);
  FadeParticles(ParticlesForInactiveBonus, state == DISABLE);
}

void AdBonusAnimation::FadeParticles(const std::vector<engine::Ref<ParticleTweenLife>>& particles,
                                     bool fadeIn) {
  for (const auto& entry : particles) {
    if (!entry) {
      LogHelper::LogWarning("Unable to enable/disable particles. Null inspector reference");
    } else if (fadeIn) {
      entry->Object().SetActive(true);
      entry->TweenIn();
    } else if (entry->Object().ActiveSelf()) {
      entry->TweenOut();
    }
  }
}

}  // namespace moonmill
